/*
 * Checks how a hosting game handles its partner's requests about the shared world: locks on tags,
 * changed objects, buildings, animals and the opening snapshot. The test itself plays the partner
 * over a loopback connection. Arguments writes a request's values, Ask sends them as a call on the
 * world object, and the replies are read from `heard`; effects on the host are looked up directly
 * in OnlineWupingManager and PlaceManager. Heard and Answer cover what came since the last Say, so
 * the replies to one request must be checked before the next is sent.
 */
#include <map>

#include "animals/BaseAI.h"
#include "animals/BaseHomeWupi.h"
#include "core/Speed.h"
#include "core/records/PlaceSave.h"
#include "core/tables/Releases.h"
#include "engine/scene/Scenes.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "online/OnlineWupingData.h"
#include "online/OnlineWupingManager.h"
#include "online/PeerTest.h"
#include "online/WupingMessages.h"
#include "player/PeoplePlayer.h"
#include "world_objects/BaseWupi.h"

namespace {

using namespace frames;
using engine::net::Hello;
using engine::net::WireReader;
using engine::net::WireWriter;

constexpr std::string_view kHelpCode = "4711";
/// The world's object, spawned second, after the host's player.
constexpr std::int32_t kWorld = 2;
constexpr int kHost = OnlineConstants::kHost, kPartner = OnlineConstants::kSecondPlayer;

/// Writes a call's arguments in their wire forms, in the order given.
struct Arguments {
    WireWriter out;
    Arguments& operator()(std::string_view text) { return out.Text(text), *this; }
    // Without this overload a literal such as "tag_12" would pick the bool one: pointer to bool is
    // a standard conversion and beats the conversion to string_view, so a flag would be written in
    // place of the text.
    Arguments& operator()(const char* text) { return out.Text(text), *this; }
    Arguments& operator()(int value) { return out.PackedInt(value), *this; }
    // The C++ type of a value picks its wire form, so a float needs its suffix: 101.f is written
    // as a float, 101 would go out as a packed int, and 101.0 would not compile, because a double
    // fits several overloads equally well.
    Arguments& operator()(float value) { return out.Float(value), *this; }
    Arguments& operator()(bool value) { return out.Bool(value), *this; }
    Arguments& operator()(engine::Vec3 value) { return out.Vector(value), *this; }
};

/// Level 1, hosted on loopback, with a partner of the test's own that has been let in.
class WorldSyncTest : public PeerTest {
protected:
    WorldSyncTest() {
        EnterLevel();
        OnlineConstants::OnlineType = kHost;
        // Port 0 lets the system pick a free port; the partner gets the real number from
        // link.Port() below.
        EXPECT_TRUE(Network().StartHost("127.0.0.1", 0));
        // Set before the partner connects, with the same help code and release that its own Hello
        // carries.
        Network().link.Expect(Hello{.helpCode = std::string(kHelpCode), .release = Constants::VersionCurrent});
        EXPECT_TRUE(peer.StartClient(
            "127.0.0.1", Network().link.Port(),
            {.helpCode = std::string(kHelpCode), .release = Constants::VersionCurrent, .accountId = 77}));
        // Its partner knows the world once it heard the spawn; each game numbers its objects from the first.
        EXPECT_TRUE(Until([&] { return World() && World()->IsSpawned() && HeardSpawn(kWorld); }));
        // Starts a new round of listening, so that the spawns heard while connecting are not taken
        // for replies to a test's first request.
        Say(Marker());
    }

    // Looks for a spawn message whose first two packed ints are the object's number and the Wuping
    // kind. The empty check must come before message[0], and the number is read before the kind
    // because the reader moves on with each read.
    bool HeardSpawn(std::int32_t object) const {
        return std::ranges::any_of(heard, [&](const Bytes& message) {
            if (message.empty() || message[0] != kSpawn) return false;
            WireReader reader(std::span(message).subspan(1));
            return reader.PackedInt() == object && reader.PackedInt() == static_cast<int>(NetworkedKind::Wuping);
        });
    }

    static OnlineWupingManager& Manager() { return *OnlineWupingManager::instance; }
    // May be null while there is no world object yet, which is why the constructor's wait tests
    // the pointer before it asks IsSpawned.
    static OnlineWupingData* World() { return Manager().wupingData.Get(); }

    /// The partner's request of that name.
    void Ask(std::string_view call, const Arguments& arguments) { Say(Call(kWorld, call, arguments.out)); }

    /// The arguments of the first call of that name heard since the last Say.
    std::optional<WireReader> Answer(std::string_view call) const {
        for (const Bytes& message : heard) {
            if (CallName(message) != call) continue;
            // Skips the message's first byte, then a packed int and a 32-bit value, so that the
            // caller's first read yields the call's first argument. The caller has to read in the
            // order in which the arguments were written.
            WireReader reader(std::span(message).subspan(1));
            reader.PackedInt();
            reader.UInt32();
            return reader;
        }
        return std::nullopt;
    }

    // Asks on the host's behalf, yet is true for a lock held by either player: the first test sees
    // it true for the partner's lock and later for the host's own.
    static bool Locked(std::string_view tag) { return Manager().CheckSyncTagIsUse(tag, kHost); }
};

// Follows one tag from lock to refusal, release and new lock, then shows that the three kinds of
// request (gathering, animal, building) compete for the same tags.
TEST_F(WorldSyncTest, ALockGoesToTheFirstAskerAndAnyReleaseFreesIt) {
    Ask("SetSyncCaijiTagServerRpc", Arguments()("tag_12")(kPartner));
    EXPECT_EQ(Heard("DoingSyncCaijiTagClientRpc"), 1);
    EXPECT_TRUE(Locked("tag_12"));

    // Asked again, even by its holder: refused without an answer.
    Ask("SetSyncCaijiTagServerRpc", Arguments()("tag_12")(kPartner));
    EXPECT_EQ(Heard("DoingSyncCaijiTagClientRpc"), 0);
    // The host's own try waits for nothing: it is refused before it is asked.
    const auto bush = engine::Instantiate("Prefab/Grass/FireWood")->Get<BaseWupi>();
    // A request still waiting for its answer would leave an entry in lastDoingWuping. No entry
    // here means that the host's try was turned down before anything was remembered.
    Manager().SetSyncCaijiTag("tag_12", kHost, bush);
    EXPECT_FALSE(Manager().lastDoingWuping.contains("tag_12"));

    // The host's release ends the partner's lock; then the host may take it, and is answered at once.
    Manager().RemoveSyncCaijiTag("tag_12", kHost, 0);
    EXPECT_FALSE(Locked("tag_12"));
    Say(Marker());
    Manager().SetSyncCaijiTag("tag_12", kHost, bush);
    // The missing entry below means something else than it did at the refusal above. Since the tag
    // is locked now, the request was granted and its entry has already been used up.
    EXPECT_TRUE(Locked("tag_12"));
    EXPECT_FALSE(Manager().lastDoingWuping.contains("tag_12")) << "granted and carried out";

    // Tags are cut to 29 bytes: two long ones that share those lock each other.
    const std::string shared(29, 'x');
    // The text is 35 bytes long, 29 times x and 6 for the suffix, so the cut leaves just the x's.
    // "_home1", "_home2" and "_other" all vanish this way: the second request meets the first
    // one's lock, and the release under a third suffix frees it.
    Ask("SetSyncCaijiAITagServerRpc", Arguments()(shared + "_home1")(kPartner));
    EXPECT_EQ(Heard("DoingSyncCaijiAITagClientRpc"), 1);
    Ask("SetSyncBuildTagServerRpc", Arguments()(shared + "_home2")(kPartner));
    EXPECT_EQ(Heard("DoingSyncBuildTagClientRpc"), 0);
    EXPECT_EQ(World()->nameTagLocks.back().nameTag, shared);
    Ask("RemoveSyncCaijiTagServerRpc", Arguments()(shared + "_other")(kPartner));
    EXPECT_FALSE(Locked(shared));
}

// Sends requests that the host has to drop without passing them on, then checks that no lock,
// release or building came of them.
TEST_F(WorldSyncTest, ThePartnerSpeaksForItselfOnlyAndOutOfRangeCallsGoNowhere) {
    struct Case {
        const char* call;
        // Held by value: the chained calls return a reference to a temporary that is gone once the
        // table is initialized, so the written bytes have to be copied into the case.
        Arguments arguments;
    };
    const engine::Vec3 at{1, 0, 2};
    // The first four cases name the host or player 0 as the one who speaks. The next six name the
    // partner rightly but carry a number out of range, such as the 9 behind MoveAnimal's two
    // positions or the -1 in a throw. The last two have the wrong number of arguments.
    const Case refused[] = {
        {"SetSyncCaijiTagServerRpc", Arguments()("tag_4")(kHost)},
        {"SetSyncCaijiTagServerRpc", Arguments()("tag_4")(0)},
        {"RemoveSyncCaijiTagServerRpc", Arguments()("tag_3")(kHost)},
        {"CreateYingdiServerRpc", Arguments()("net_1")("{}")(kHost)},
        {"MoveAnimalServerRpc", Arguments()("home_1")(at)(at)(9)(kPartner)(kPartner)},
        {"RegisterAnimalServerRpc", Arguments()("home_1")(at)(at)(-2)(kPartner)},
        {"ShowThrowThingToServerRpc", Arguments()(4)(0)(true)(at)(false)(kPartner)},
        {"ShowThrowThingToServerRpc", Arguments()(1)(-1)(true)(at)(false)(kPartner)},
        {"PickUpToServerRpc", Arguments()(0)(2)(kPartner)},
        {"ShowThrowBrokenToServerRpc", Arguments()(7)(1.f)(2.f)(kPartner)},
        // Bytes left over, and an argument missing.
        {"DestroyYingdiServerRpc", Arguments()("net_1")(kPartner)(5)},
        {"FloorThingRemoveToServerRpc", Arguments()("tag_3")(kPartner)},
    };
    // Frees the tag first, so that the partner's request is the one that gets it. The refused
    // release in the table needs a lock that it could have removed.
    Manager().RemoveSyncCaijiTag("tag_3", kHost, 0);
    Ask("SetSyncCaijiTagServerRpc", Arguments()("tag_3")(kPartner));
    ASSERT_TRUE(Locked("tag_3"));
    for (const Case& call : refused) {
        // Read anew for each case, so that a miscount in one does not spoil the checks of those
        // that follow.
        const std::size_t dropped = Network().Dropped();
        Ask(call.call, call.arguments);
        EXPECT_EQ(Network().Dropped(), dropped + 2) << call.call;
        EXPECT_EQ(heard.size(), 0u) << call.call << " was passed on";
    }
    // A release frees a tag whoever holds it, so this lock would be gone had the partner's release
    // in the host's name been carried out.
    EXPECT_TRUE(Locked("tag_3"));
    EXPECT_FALSE(Locked("tag_4"));
    EXPECT_FALSE(Manager().yingdiWupings.contains("net_1"));
}

// Covers a grant that arrives too late: the host asked for a bush and an animal, and both are gone
// by the time the answer comes.
TEST_F(WorldSyncTest, AGrantForAnObjectThatWentReleasesItsLock) {
    const auto bush = engine::Instantiate("Prefab/Grass/FireWood")->Get<BaseWupi>();
    const auto home = engine::Instantiate("Prefab/Animals/TuziHome")->Get<BaseHomeWupi>();
    const engine::Ref<BaseAI> animal = home->baseAI;
    // The entries are put in by hand, as if the host had asked for both and were still waiting for
    // the grants.
    Manager().lastDoingWuping["tag_7"] = {bush, OnlineWupingManager::Doing::Caiji};
    Manager().lastDoingAi["home_7"] = animal;
    bush->Owner().Destroy();
    home->Owner().Destroy();
    // Lets a frame pass between the destruction and the grants, so that the remembered references
    // are looked up when their objects are gone.
    Frames(1);

    World()->Announce(wuping_messages::ObjectLock{"tag_7", kHost});
    World()->Announce(wuping_messages::AnimalLock{"home_7", kHost});
    EXPECT_FALSE(Locked("tag_7"));
    EXPECT_FALSE(Locked("home_7"));
    // The waiting entries have to go along with the locks; otherwise a request that can no longer
    // be carried out would stay on record.
    EXPECT_TRUE(Manager().lastDoingWuping.empty());
    EXPECT_TRUE(Manager().lastDoingAi.empty());
}

TEST_F(WorldSyncTest, TheHostKeepsThePartnersChangesAndPassesThemOn) {
    // A gathered object: the status comes behind the two days, and the host books the change.
    Ask("WupingChangeObjectToServerRpc", Arguments()("tag_40")(101.f)(1)(10)(15)(kPartner));
    std::optional<WireReader> relayed = Answer("LoadCaijiObjsToClientRpc");
    ASSERT_TRUE(relayed);
    EXPECT_EQ(relayed->Text(), "tag_40");
    EXPECT_EQ(relayed->Float(), 101.f);
    EXPECT_EQ(relayed->PackedInt(), 10);
    EXPECT_EQ(relayed->PackedInt(), 15);
    EXPECT_EQ(relayed->PackedInt(), 1);
    EXPECT_EQ(relayed->PackedInt(), kPartner);
    EXPECT_EQ(PlaceManager::instance->UnsavedChanges().at("tag_40"),
              (PlaceChange{.wpType = 101, .beChangeDay = 10, .beRelifeNextDay = 15, .status = 1}));

    // A fire that the partner built stands on the host under the partner's tag; other kinds and texts make nothing.
    const PlaceSave fire{.wpName = "Fire", .x = -8, .z = -16, .saveData = "100,0"};
    // Two names that are paths rather than a bare kind such as "Fire"; the text sent after them
    // lacks its closing brace. All three requests share the tag net_bad, so a single lookup covers
    // them.
    for (const PlaceSave& record : {PlaceSave{.wpName = "../../Scenes/Home"}, PlaceSave{.wpName = "Prefab/Build/Fire"}})
        Ask("CreateYingdiServerRpc", Arguments()("net_bad")(ToJson(record))(kPartner));
    Ask("CreateYingdiServerRpc", Arguments()("net_bad")("{\"wpName\": \"Fire\"")(kPartner));
    // The good fire below gets one frame before it is looked up as well, so a missing net_bad is a
    // refusal and not a building that is merely late.
    Frames(1);
    EXPECT_FALSE(Manager().yingdiWupings.contains("net_bad"));
    Ask("CreateYingdiServerRpc", Arguments()("net_fire")(ToJson(fire))(kPartner));
    Frames(1);
    ASSERT_TRUE(Manager().yingdiWupings.contains("net_fire"));
    // A reference of the test's own, apart from the map. It turns false when the object itself is
    // destroyed, which a look at the map's entry alone would not prove.
    const auto built = Manager().yingdiWupings.at("net_fire");
    ASSERT_TRUE(built);
    EXPECT_EQ(built->GetPlaceSave()->wpName, "Fire");
    EXPECT_EQ(built->Position().x, -8);

    // And is taken down again when he breaks it.
    Ask("DestroyYingdiServerRpc", Arguments()("net_fire")(kPartner));
    Frames(1);
    EXPECT_FALSE(built);
}

// Sets up a fire, a changed object, a hidden animal and a visible one, asks for the snapshot and
// compares the order and number of its messages with the host's own data.
TEST_F(WorldSyncTest, TheSnapshotSendsEachGroupInItsOrderAndEndsOnce) {
    const PlaceSave fire{.wpName = "Fire", .x = -8, .z = -16, .saveData = "100,0"};
    Ask("CreateYingdiServerRpc", Arguments()("net_fire")(ToJson(fire))(kPartner));
    PlaceManager::instance->AddChangeObj("tag_40", PlaceParam::kTaken, 101);
    // An animal without a status counts as hidden; the next one has a status with its two
    // positions.
    Manager().mainClientAnimals.emplace("home_hidden", std::nullopt);
    Manager().mainClientAnimals.emplace("home_seen", OnlineAnimalStatus{{1, 0, 1}, {2, 0, 2}});

    Ask("WantLoadServerWupingDataServerRpc", Arguments());
    // Ranks may repeat but not fall. Both animal messages have rank 4 and may therefore mix,
    // whereas a plant (3) behind an animal (4) fails. Calls that are not in the table are skipped.
    const std::map<std::string, int> rank{{"LoadWupingDataToClientRpc", 0},  {"LoadChangeObjsToClientRpc", 1},
                                          {"CreateYingdiObjToClientRpc", 2}, {"LoadPlantToClientRpc", 3},
                                          {"RegisterAnimalToClientRpc", 4},  {"RegisterAnimalBeHiddenToClientRpc", 4},
                                          {"FinishWupingDataToClientRpc", 5}};
    std::map<std::string, int> counts;
    int last = 0;
    for (const Bytes& message : heard) {
        const std::string name = CallName(message);
        if (!rank.contains(name)) continue;
        EXPECT_GE(rank.at(name), last) << name << " out of its order";
        last = rank.at(name);
        ++counts[name];
    }
    // Works out the expected number from the level itself: the objects in the grid's cells whose
    // type is a key of flushMap.
    int revivable = 0;
    for (const auto& [x, column] : PlaceManager::instance->Grid()) {
        for (const auto& [z, cell] : column) {
            revivable += static_cast<int>(std::ranges::count_if(
                cell, [](const PlaceParam& param) { return PlaceConstants::flushMap.contains(param.wpType); }));
        }
    }
    // Without this check, an empty grid and a snapshot that sends nothing would agree at 0.
    EXPECT_GT(revivable, 0);
    EXPECT_EQ(counts["LoadWupingDataToClientRpc"], revivable);
    EXPECT_EQ(counts["LoadChangeObjsToClientRpc"], static_cast<int>(PlaceManager::instance->UnsavedChanges().size()));
    // A lower bound: the fire built above must be among them, but the test does not fix how many
    // other buildings there are.
    EXPECT_GE(counts["CreateYingdiObjToClientRpc"], 1);
    EXPECT_EQ(counts["RegisterAnimalToClientRpc"] + counts["RegisterAnimalBeHiddenToClientRpc"],
              static_cast<int>(Manager().mainClientAnimals.size()));
    EXPECT_EQ(counts["FinishWupingDataToClientRpc"], 1);
    // Together with the single Finish and ranks that do not fall, this shows that no ranked
    // message came behind the end.
    EXPECT_EQ(last, 5);

    // Asked again on the same connection, the host sends nothing.
    Ask("WantLoadServerWupingDataServerRpc", Arguments());
    EXPECT_EQ(Heard("LoadWupingDataToClientRpc"), 0);
    EXPECT_EQ(Heard("FinishWupingDataToClientRpc"), 0);
}

// Replays the chase as the partner would see it, from the host's messages alone, and measures how
// far that copy drifts from the real wolf.
TEST_F(WorldSyncTest, ThePartnersCopyOfAChaseStaysWithTheAnimalThatIsHeldAgainstThePlayer) {
    // The wolf comes out beside the player, who stands still: it runs at him, and his body holds it.
    const engine::Vec3 player = PeoplePlayer::instance->Position();
    // The home stands about 1.91 from the player (1.9 along x, 0.2 along z), farther than the 1.5
    // within which the wolf must be at the end.
    BaseHomeWupi& home =
        *engine::InstantiateAt("Prefab/Animals/WolfHome", player + engine::Vec3{1.9f, 0, 0.2f})->Get<BaseHomeWupi>();
    BaseAI& wolf = *home.baseAI;
    wolf.SetHomeTag("home_wolf", home.wpType);
    wolf.BeActive(home.home->Position());
    // Registered before it is alarmed, so that the moves of the chase can be sent under
    // "home_wolf", the tag the loop below looks for.
    Manager().RegisterAnimals("home_wolf", wolf);
    wolf.BeDanger();

    // His copy as the partner's game moves it: from where it was registered, straight at the target of each status
    // heard, at the wolf's run while it runs and its walk otherwise.
    engine::Vec3 copy = wolf.Position(), target = copy;
    // With no speed and its own place as target, the copy stands still until the first status is
    // heard.
    float speed = 0;
    float farthest = 0;
    // Nothing is said during the loop, so `heard` keeps growing; this index takes up each message
    // once, in the frame in which it came.
    std::size_t read = 0;
    int told = 0;
    for (int frame = 0; frame < static_cast<int>(12 / engine::Time::kStep); ++frame) {
        Frames();
        for (; read < heard.size(); ++read) {
            if (CallName(heard[read]) != "MoveAnimalToClientRpc") continue;
            WireReader reader(std::span(heard[read]).subspan(1));
            reader.PackedInt();
            reader.UInt32();
            if (reader.Text() != "home_wolf") continue;
            // The first of the two vectors is read just to get past it; the copy heads for the
            // second.
            reader.Vector();
            target = reader.Vector();
            const auto status = static_cast<AnimalStatus>(reader.PackedInt());
            const bool runs = status == AnimalStatus::Running || status == AnimalStatus::GaveUp;
            speed = (runs ? 4 : 1) * Speed::XieziSpeed;
            ++told;
        }
        // Moves after the frame's messages are taken in, so the latest status counts. MoveTowards
        // does not go past the target, so the copy waits there until it hears of a new one.
        copy = engine::MoveTowards(copy, target, speed * engine::Time::kStep);
        farthest = std::max(farthest, engine::Distance(copy, wolf.Position()));
    }
    // The drift says something about a chase only if the wolf was still after the player when the
    // 12 seconds ended.
    ASSERT_TRUE(wolf.IsAware()) << "the chase is over";
    EXPECT_GT(told, 1);
    EXPECT_LT(farthest, 2) << "the copy strayed from the wolf";
    EXPECT_LT(engine::Distance(wolf.Position(), PeoplePlayer::instance->Position()), 1.5f) << "it never reached him";
}

}  // namespace
