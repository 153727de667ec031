/*
 * Runs the game as the second player against a host that is only a link of the tests' own. Join
 * plays the host's part of the opening: it admits the game, sends the level and four spawns, waits
 * for the game's requests and ends the world's transfer. Until the saved character arrives, the
 * player in PeoplePlayer::instance is the host's avatar; BecomeHimself sends that character, and
 * the instance changes. The tests then send broadcasts with Say and look at the game's managers,
 * or let the game act and look at the requests in heard.
 */
#include <map>

#include "animals/BaseAI.h"
#include "animals/BaseHomeWupi.h"
#include "core/LangUtil.h"
#include "core/Settings.h"
#include "core/records/PlaceSave.h"
#include "core/tables/Releases.h"
#include "engine/net/Link.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphics.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageFollowManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/DayManager.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "level/WeatherManager.h"
#include "online/OnlineConnectServer.h"
#include "online/OnlineManager.h"
#include "online/OnlineOtherData.h"
#include "online/OnlineOtherManager.h"
#include "online/OnlinePlayerData.h"
#include "online/OnlineTalkItem.h"
#include "online/OnlineWupingManager.h"
#include "online/PeerTest.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "player/vitals/HealthManager.h"
#include "player/vitals/TinengChangeManager.h"
#include "ui/hud/MouthMessages.h"
#include "world_objects/BaseWupi.h"
#include "world_objects/camp/StoreWupingManager.h"

namespace {

using namespace frames;
using engine::net::Hello;
using engine::net::PeerId;
using engine::net::WireWriter;

// The test's host registers this code and the game must send the same, or the admitted event does
// not come and Join fails.
constexpr std::string_view kHelpCode = "4711";
constexpr std::int32_t kPartnerAccount = 77;
// The objects as a host spawns them: its own player, the world, the whole game, then the partner's player.
constexpr std::int32_t kHostsPlayer = 1, kWorld = 2, kGame = 3, kPartnersPlayer = 4;
// Where the host's player object is spawned and so where her avatar stands. Tests that expect a
// message to change nothing measure the avatar's distance from here.
constexpr engine::Vec3 kHostStands{-11, 0, -15};
constexpr int kSecondPlayer = OnlineConstants::kSecondPlayer;
// The frame that changes the lock list of an object already spawned; the first list, empty in
// Join, comes with the world's spawn.
constexpr std::uint8_t kReplicate = 5;

/// The game as the second player, joined to a host of the test's own on loopback.
class PartnerSideTest : public PeerTest {
protected:
    PartnerSideTest() {
        Launch();
        // Callback and registration are set before the link listens, so that no connection can
        // come too early for them. Inside the lambda the name peer is the parameter, the id of who
        // was admitted, and hides the member of that name.
        peer.events.admitted = [this](PeerId peer, const Hello&) { partner = peer; };
        peer.Expect(Hello{.helpCode = std::string(kHelpCode), .release = Constants::VersionCurrent});
        EXPECT_TRUE(peer.StartHost("127.0.0.1", 0));
    }
    // The state that a player's spawn carries, written in the order in which it is read. Only the
    // place matters to these tests. The two numbers, the item and the four numbers at the end come
    // in the same order as in Character.
    static WireWriter PlayerValues(engine::Vec3 position) {
        WireWriter values;
        values.Vector(position);
        values.Int32(0);
        values.Bool(false);
        for (const int days : {0, 0}) values.Int32(days);
        values.Enum(Wuping::BadPiyi);
        for (const int days : {0, 0, 0, 0}) values.Int32(days);
        return values;
    }

    // Id, kind and owner come first, in the order in which the host's side reads them in the other
    // test's Hear; the object's own values follow. Owner 0 is the host.
    static Bytes Spawn(std::int32_t id, NetworkedKind kind, PeerId owner, const WireWriter& values) {
        WireWriter frame;
        frame.PackedInt(id);
        frame.PackedInt(static_cast<std::int32_t>(kind));
        frame.PackedInt(static_cast<std::int32_t>(owner));
        frame.Bytes(values.Data());
        return Frame(kSpawn, frame);
    }

    /// Connects, and is taken into the level with the four objects, which wait for the level's managers.
    void Join(int level = 1) {
        // Set before the connection is opened, so that the game already counts as the second
        // player when the first frames arrive.
        OnlineConstants::OnlineType = OnlineConstants::kSecondPlayer;
        ASSERT_TRUE(Network().StartClient(
            "127.0.0.1", peer.Port(),
            {.helpCode = std::string(kHelpCode), .release = Constants::VersionCurrent, .accountId = kPartnerAccount}));
        // The id comes from the admitted event and is needed at once: the enter-level frame and
        // the spawn of his own player both carry it.
        ASSERT_TRUE(Until([&] { return partner.has_value(); }));
        // The level goes out before the spawns. These follow without a wait, so they reach the
        // game while the level is still loading.
        WireWriter enter;
        enter.PackedInt(level);
        enter.PackedInt(static_cast<std::int32_t>(*partner));
        peer.Send(Frame(kEnterLevel, enter));
        WireWriter firstPosition;
        firstPosition.Vector({-10, 0, -17});
        WireWriter noLocks;
        noLocks.PackedInt(0);
        for (const Bytes& spawn :
             {Spawn(kHostsPlayer, NetworkedKind::Player, 0, PlayerValues(kHostStands)),
              Spawn(kWorld, NetworkedKind::Wuping, 0, noLocks), Spawn(kGame, NetworkedKind::Other, 0, firstPosition),
              Spawn(kPartnersPlayer, NetworkedKind::Player, *partner, PlayerValues({0, 0, 0}))}) {
            peer.Send(spawn);
        }
        // Waiting() counts the objects held back until the level's managers exist; at 0 the four
        // have been handed over, and the avatar has been made.
        ASSERT_TRUE(Until(
            [&] { return OnlineManager::instance && OnlineManager::instance->npcPlayer && Network().Waiting() == 0; }));
        // Its level started, the partner asks for its own character, then for the world, which here is empty.
        ASSERT_TRUE(Until([&] { return Heard("WantLoadPlayer2ServerRpc") == 1; }));
        // The end of the world may be sent only after the game has asked for the world. It is what
        // ends the streaming that the next wait looks at.
        ASSERT_TRUE(Until([&] { return Heard("WantLoadServerWupingDataServerRpc") == 1; }));
        peer.Send(Call(kWorld, "FinishWupingDataToClientRpc", {}));
        ASSERT_TRUE(Until([&] { return PlaceManager::instance && !PlaceManager::instance->IsStreaming(); }));
        // The test's host beats no heart, so the watchdog is kept out of the way until a test wants it.
        OnlineOtherManager& other = *OnlineOtherManager::instance;
        // A million seconds, over eleven days, so that the limit is not reached in a test. The
        // reset then starts the count anew; a test that wants the watchdog sets a short limit and
        // resets in the same way.
        other.timeCheckMax = 1e6f;
        other.ResetTimeCheck();
    }

    /// A command that the host relays from a game of that side.
    static Bytes Command(std::string_view command, int onlineType = OnlineConstants::kHost) {
        // With kSecondPlayer in place of the default this is the partner's own command coming
        // back, which the game must leave alone.
        WireWriter arguments;
        arguments.Text(command);
        arguments.PackedInt(onlineType);
        return Call(kGame, "Player2UpdateDataClientRpc", arguments);
    }
    static std::string Toast() { return engine::Scenes::Find("ToastText")->Get<engine::Text>()->text; }

    /// His character arrives, so that he plays his own and no longer the host's.
    void BecomeHimself() {
        // The tools text does not parse, and the character is accepted all the same. Afterwards
        // PeoplePlayer::instance is another object, so a test that wants the partner himself must
        // take its reference after this call.
        Say(Call(kPartnersPlayer, "LoadPlayer2DataClientRpc", Character("not a tool text")));
        ASSERT_FALSE(PeoplePlayer::instance->AsAvatar().IsOn());
    }

    // The reference comes from the manager and not from PeoplePlayer::instance, which stops being
    // the avatar once his own character has arrived.
    static PeoplePlayer& HostsAvatar() { return *OnlineManager::instance->npcPlayer; }

    static WireWriter Move(engine::Vec3 to) {
        WireWriter arguments;
        arguments.Vector(to);
        arguments.Float(3);
        return arguments;
    }
    // The last argument names the side that threw. The game skips the throw when it is its own
    // side, so the tests send both.
    static WireWriter Throw(int onlineType) {
        WireWriter arguments;
        arguments.PackedInt(0);
        arguments.Float(1);
        arguments.Float(1);
        arguments.PackedInt(onlineType);
        return arguments;
    }

    /// His character as the host sends it, with texts that do not parse but for `tools`; the role is out of range.
    static WireWriter Character(std::string_view tools) {
        // A role of -4 lies outside the range, and together with the unreadable texts it shows
        // that a poor record still gives a playable character. Only a text longer than kMaxText
        // makes the game drop the call.
        WireWriter character;
        character.PackedInt(-4);
        for (const int days : {3, 0}) character.Int32(days);
        character.Enum(Wuping::BadPiyi);
        for (const int days : {0, 0, 0, 0}) character.Int32(days);
        character.Text(tools);
        character.Text("1000,600,nonsense");
        character.Text(":,:,:");
        character.Vector({-9, 0, -16});
        character.PackedInt(kPartnerAccount);
        character.Text("Hostess");
        character.PackedInt(0);
        return character;
    }

    std::optional<PeerId> partner;
};

TEST_F(PartnerSideTest, TheHostTakesThePartnerIntoItsLevelWhereItsPlayerIsTheAvatar) {
    Join();
    EXPECT_EQ(GameData::gameLevel, 1);
    // The game takes its own id from the enter-level frame, and that id tells it which of the two
    // player spawns is its own.
    EXPECT_EQ(Network().LocalPeer(), *partner);
    PeoplePlayer& avatar = HostsAvatar();
    EXPECT_TRUE(avatar.AsAvatar().IsOn());
    EXPECT_LT(engine::Distance(avatar.Position(), kHostStands), 0.01f);
    ASSERT_TRUE(OnlineManager::instance->onlinePlayerData);
    // Object 4, whose owner is the partner, and not object 1, the host's.
    EXPECT_EQ(OnlineManager::instance->onlinePlayerData->NetworkId(), kPartnersPlayer);
}

TEST_F(PartnerSideTest, EachBroadcastKeepsToItsFilterOnThePartnersSide) {
    Join();
    PeoplePlayer& avatar = HostsAvatar();
    OnlinePlayerData& own = *OnlineManager::instance->onlinePlayerData;

    // Owner: his own move, come back, leaves the host's avatar and his own copy be; the host's move walks the avatar.
    const engine::Vec3 ownCopy = own.MainPosition;
    // The target is far off and a second is allowed, so that a walk begun by mistake would show
    // against the tolerance of 0.01.
    Say(Call(kPartnersPlayer, "MainPositionMoveClientRpc", Move({-30, 0, -30})));
    Seconds(1);
    EXPECT_LT(engine::Distance(avatar.Position(), kHostStands), 0.01f) << "his own move walked the host";
    EXPECT_EQ(own.MainPosition, ownCopy);
    // The same call on the host's object does move the avatar: from x = -11 to -13, with two
    // seconds for the way.
    Say(Call(kHostsPlayer, "MainPositionMoveClientRpc", Move({-13, 0, -15})));
    Seconds(2);
    EXPECT_LT(engine::Distance(avatar.Position(), {-13, 0, -15}), 0.1f);

    // Sender: his own throw is not thrown again; the host's is thrown by her avatar.
    Say(Call(kPartnersPlayer, "ThrowThingToClientRpc", Throw(OnlineConstants::kSecondPlayer)));
    // Checked before the host's throw, so that the single launch further down can come from her
    // message alone.
    EXPECT_EQ(avatar.ActionTail()->Launches(), 0);
    Say(Call(kHostsPlayer, "ThrowThingToClientRpc", Throw(OnlineConstants::kHost)));
    EXPECT_EQ(avatar.ActionTail()->Launches(), 1);

    // Second player: what the host sends him alone is applied.
    WireWriter capacity;
    // An unusual number, so that finding it in storeMax cannot be mistaken for a default.
    capacity.PackedInt(321);
    Say(Call(kPartnersPlayer, "LoadPlayer2OtherDataClientRpc", capacity));
    EXPECT_EQ(StoreWupingManager::instance->storeMax, 321);

    // None: his saved character arrives, and becomes the player he plays; the host's stays her avatar.
    const std::size_t dropped = Network().Dropped();
    Say(Call(kPartnersPlayer, "LoadPlayer2DataClientRpc", Character("not a tool text")));
    // One drop is the marker's, so the character itself was taken, although its role and most of
    // its texts are unusable.
    EXPECT_EQ(Network().Dropped(), dropped + 1) << "only the marker";
    // An ASSERT, as the lines after it speak of two different players and would mean nothing if
    // both were the avatar.
    ASSERT_NE(PeoplePlayer::instance.Get(), &avatar);
    EXPECT_FALSE(PeoplePlayer::instance->AsAvatar().IsOn());
    EXPECT_LT(engine::Distance(PeoplePlayer::instance->Position(), {-9, 0, -16}), 0.01f);
    EXPECT_EQ(OnlineManager::instance->npcPlayer.Get(), &avatar);
    EXPECT_EQ(OnlineManager::instance->npcNickName, "Hostess");
}

TEST_F(PartnerSideTest, ThePartnerRefusesRequestsAndCallsOnObjectsItDoesNotHave) {
    Join();
    PeoplePlayer& avatar = HostsAvatar();
    // Each case fails for one reason. The ids 14, 9 and 99 are not among the four spawned, a
    // request is for a host to handle, and the second spawn of id 1 would move the avatar to {-30,
    // 0, -30} if it were taken.
    const struct {
        const char* what;
        Bytes message;
    } cases[] = {
        {"a request from the host", Call(kHostsPlayer, "MainPositionMoveServerRpc", Move({-30, 0, -30}))},
        {"a broadcast on no object", Call(kPartnersPlayer + 10, "MainPositionMoveClientRpc", Move({-30, 0, -30}))},
        {"a second spawn of one id", Spawn(kHostsPlayer, NetworkedKind::Player, 0, PlayerValues({-30, 0, -30}))},
        {"an object of no kind", Spawn(9, static_cast<NetworkedKind>(7), 0, {})},
        {"a despawn of nothing", Raw(kDespawn, 99, {})},
        {"a character with an overlong text", Call(kPartnersPlayer, "LoadPlayer2DataClientRpc",
                                                   Character(std::string(OnlinePlayer2Info::kMaxText + 1, 'a')))},
        {"an entry into no level", Frame(kEnterLevel,
                                         [] {
                                             // A lambda called on the spot, because the writer is
                                             // filled step by step and a table entry must be one
                                             // expression.
                                             WireWriter enter;
                                             enter.PackedInt(13);
                                             enter.PackedInt(1);
                                             return enter;
                                         }())},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const std::size_t dropped = Network().Dropped();
        Say(each.message);
        // One drop for the message and one for Say's marker; a rise of 1 would mean that the
        // message was taken.
        EXPECT_EQ(Network().Dropped(), dropped + 2);
        EXPECT_LT(engine::Distance(avatar.Position(), kHostStands), 0.01f);
        EXPECT_EQ(OnlineManager::instance->npcPlayer.Get(), &avatar);
        // Still the avatar, which also shows that the overlong character was refused as a whole
        // and not cut short.
        EXPECT_EQ(PeoplePlayer::instance.Get(), &avatar) << "his character arrived";
    }
}

TEST_F(PartnerSideTest, TheHostsWorldArrivesAsThisGamesOwnKindsAndLocks) {
    Join();
    const PlaceManager& place = *PlaceManager::instance;
    OnlineWupingManager& world = *OnlineWupingManager::instance;
    constexpr float kFirewood = 53, kNoKind = 99999;
    // The two whole numbers are the cell of the grid and agree with the place further on, x = -8
    // and z = -17. The cell is looked up under the same two keys below.
    const auto entry = [](std::string_view tag, float kind, std::string_view prefab) {
        WireWriter out;
        out.PackedInt(-8);
        out.PackedInt(-17);
        out.Text(tag);
        out.Float(kind);
        out.Text(prefab);
        out.Vector({-8, 0, -17});
        out.Float(1);
        out.PackedInt(0);
        return out;
    };
    // A grid entry takes the template of its kind here, whatever path came with it; one of no kind is left out.
    Say(Call(kWorld, "LoadWupingDataToClientRpc", entry("tag_net", kFirewood, "../../Scenes/Home")));
    // The reverse: the path is a real one but the kind is unknown, and the kind decides.
    Say(Call(kWorld, "LoadWupingDataToClientRpc", entry("tag_none", kNoKind, "Prefab/Grass/FireWood")));
    const std::vector<PlaceParam>& cell = place.Grid().at(-8).at(-17);
    // Compares by tag alone and gives the end of the cell when the tag is missing. A missing cell
    // would already have thrown at the lookup before.
    const auto arrived = [&](std::string_view tag) { return std::ranges::find(cell, tag, &PlaceParam::wpTag); };
    ASSERT_NE(arrived("tag_net"), cell.end());
    EXPECT_EQ(arrived("tag_net")->prefabName, *PlaceConstants::prefabMap.Find(kFirewood));
    EXPECT_EQ(arrived("tag_none"), cell.end());
    // So does a floor thing that the host put down elsewhere, a log here; one of no kind leaves the grid be.
    constexpr float kLog = 14;
    // The first element spells out the pair's type, which the second, given in bare braces, is
    // converted to.
    for (const auto& [tag, kind] : {std::pair{"tag_log", kLog}, {"tag_odd", kNoKind}}) {
        WireWriter put;
        put.Text(tag);
        put.Float(kind);
        put.Vector({-6.5f, 0, -12.5f});
        put.Float(1);
        put.PackedInt(OnlineConstants::kHost);
        Say(Call(kWorld, "FloorThingPutToClientRpc", put));
    }
    // The place {-6.5, 0, -12.5} belongs to cell -6, -12. Rounding down would give -7, -13, so
    // code that looks up negative places must convert them as the grid does.
    const std::vector<PlaceParam>& putDown = place.Grid().at(-6).at(-12);
    // Exactly one entry: the log is there, and the thing of no kind left nothing in the same cell.
    ASSERT_EQ(putDown.size(), 1u);
    EXPECT_EQ(putDown[0].wpTag, "tag_log");
    EXPECT_EQ(putDown[0].prefabName, *PlaceConstants::prefabMap.Find(kLog));

    // A gathering replaces the record of a moved thing, whose place it does not carry.
    WireWriter moved;
    // First a record with a place of its own, {5, 0, 5}, under the tag that the gathering will use
    // again.
    moved.Text("tag_moved");
    moved.Float(kFirewood);
    for (const int day : {1, 1}) moved.PackedInt(day);
    moved.Vector({5, 0, 5});
    moved.PackedInt(0);
    Say(Call(kWorld, "LoadChangeObjsToClientRpc", moved));
    WireWriter gathered;
    gathered.Text("tag_moved");
    gathered.Float(kFirewood);
    // The day of the change, the day it grows back, the status and the side that gathered; the
    // first three return in the expected record below.
    for (const int value : {10, 15, 1, OnlineConstants::kHost}) gathered.PackedInt(value);
    Say(Call(kWorld, "LoadCaijiObjsToClientRpc", gathered));
    // The whole record is compared. Members not named here have their defaults, so a place left
    // over from the moved record would make the two unequal.
    EXPECT_EQ(place.UnsavedChanges().at("tag_moved"),
              (PlaceChange{.wpType = kFirewood, .beChangeDay = 10, .beRelifeNextDay = 15, .status = 1}));

    // The host's fire stands here; his own, come back, is not built twice.
    for (const auto& [tag, from] : {std::pair{"net_fire", OnlineConstants::kHost}, {"net_echo", kSecondPlayer}}) {
        WireWriter fire;
        fire.Text(tag);
        // The thing travels as the same JSON text that a save holds, so the message needs no
        // layout of its own for it.
        fire.Text(ToJson(PlaceSave{.wpName = "Fire", .x = -13, .z = -19, .saveData = "100,0"}));
        fire.PackedInt(from);
        Say(Call(kWorld, "CreateYingdiObjToClientRpc", fire));
    }
    // A frame passes before the look, so that the fire can be set up and an echo built by mistake
    // would show as well.
    Frames(1);
    EXPECT_TRUE(world.yingdiWupings.contains("net_fire"));
    EXPECT_FALSE(world.yingdiWupings.contains("net_echo"));

    // The host's lock list: a tag it holds is refused here before anything is asked.
    WireWriter locks;
    // The object's id comes first, then the number of locks, and for each lock the side that holds
    // it and the tag.
    locks.PackedInt(kWorld);
    locks.PackedInt(1);
    locks.PackedInt(OnlineConstants::kHost);
    locks.Tag("tag_held");
    Say(Frame(kReplicate, locks));
    const auto bush = engine::Instantiate("Prefab/Grass/FireWood")->Get<BaseWupi>();
    // Refused on the spot: the action is not even noted in lastDoingWuping, so no later answer can
    // carry it out.
    world.SetSyncCaijiTag("tag_held", kSecondPlayer, bush);
    EXPECT_FALSE(world.lastDoingWuping.contains("tag_held"));
    world.SetSyncCaijiTag("tag_free", kSecondPlayer, bush);
    // A free tag is noted and asked for over the network, and the action waits for the host's
    // answer.
    ASSERT_TRUE(Until([&] { return Heard("SetSyncCaijiTagServerRpc") == 1; }));
    // Only his own answer carries his action out.
    for (const int asker : {OnlineConstants::kHost, kSecondPlayer}) {
        // Checked at the start of both rounds. In the second it shows that the answer meant for
        // the host left the waiting action alone; the answer to himself then takes it out after
        // the loop.
        EXPECT_TRUE(world.lastDoingWuping.contains("tag_free"));
        WireWriter answer;
        answer.PackedInt(asker);
        answer.Text("tag_free");
        Say(Call(kWorld, "DoingSyncCaijiTagClientRpc", answer));
    }
    EXPECT_FALSE(world.lastDoingWuping.contains("tag_free"));
}

TEST_F(PartnerSideTest, TheWatchdogPausesWhileTheHostsHeartIsStillAndOnlyBothFlagsClearResumeIt) {
    Join();
    OnlineOtherManager& watchdog = *OnlineOtherManager::instance;
    OnlineOtherData& game = *OnlineOtherData::instance;
    // Three seconds. After 2.5 the game still runs, and 0.6 more make 3.1, past the limit.
    watchdog.timeCheckMax = 3;
    watchdog.ResetTimeCheck();
    Seconds(2.5f);
    EXPECT_EQ(engine::Time::Scale(), 1);
    Seconds(0.6f);
    EXPECT_EQ(engine::Time::Scale(), 0);
    // The lapsed heart has its own flag, apart from stopGame, which the host's pause board sets.
    // Time runs again only when both are clear.
    EXPECT_TRUE(game.stopApp);
    EXPECT_EQ(Toast(), LangUtil::GetValue(LangKey::FriendStopGame));

    // The host opens and closes its pause board meanwhile: that alone does not let him go on.
    Say(Command("StopGame"));
    EXPECT_TRUE(game.stopGame);
    Say(Command("StartGame"));
    EXPECT_FALSE(game.stopGame);
    // StartGame has cleared its own flag only. Were the scale set to 1 here, the game would go on
    // although the host is still silent.
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(Toast(), LangUtil::GetValue(LangKey::FriendStopGame));
    // His own commands come back too, and are not his to act on.
    Say(Command("StartApp", OnlineConstants::kSecondPlayer));
    EXPECT_TRUE(game.stopApp);
    // The heartbeat clears stopApp. As stopGame was cleared before, this is the moment at which
    // time runs again.
    Say(Call(kGame, "GetTimeClientRpc", {}));
    EXPECT_FALSE(game.stopApp);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(Toast(), LangUtil::GetValue(LangKey::FriendResumeGame));
    // Out of the way again, so that a pause in the steps below can come only from the host's
    // board.
    watchdog.timeCheckMax = 1e6f;
    watchdog.ResetTimeCheck();

    // While the host's board is open the watch holds; a heartbeat does not let him go on before "StartGame".
    Say(Command("StopGame"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    Say(Call(kGame, "GetTimeClientRpc", {}));
    EXPECT_EQ(engine::Time::Scale(), 0);
    Say(Command("StartGame"));
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(PartnerSideTest, TheHostsDayPhaseAndWeatherAreShownAndWhatIsOutOfRangeChangesNothing) {
    Join();
    // A second after his level started he asked for them.
    ASSERT_TRUE(Until([&] { return Heard("WantLoadDayNumWeatherServerRpc") == 1; }));
    // Day, phase and time within it come first, then the weather, the next weather and the time
    // for it. They share one message, so one bad value must spoil the whole.
    const auto state = [](int day, int phase, float phaseTime, float weather, float next, float weatherTime) {
        WireWriter arguments;
        arguments.PackedInt(day);
        arguments.PackedInt(phase);
        arguments.Float(phaseTime);
        arguments.Float(weather);
        arguments.Float(next);
        arguments.Float(weatherTime);
        return Call(kGame, "SendDayNumWeatherToClientRpc", arguments);
    };
    // Her clock, well away from his own, which his goes on from.
    const float hers = DayManager::instance->currentTime + 100;
    Say(state(5, 1, hers, 3, 1, 40));
    EXPECT_EQ(HealthManager::instance->dayNum, 5);
    EXPECT_EQ(DayManager::instance->currentType, DayPhase::Dusk);
    EXPECT_GE(DayManager::instance->currentTime, hers);
    // A range and not an equality, because the clock runs on after the message is applied; 10
    // leaves room for that and stays far below the 100 that part the two clocks.
    EXPECT_LT(DayManager::instance->currentTime, hers + 10);
    EXPECT_EQ(WeatherManager::instance->level, 3);
    EXPECT_EQ(WeatherManager::instance->nextLevel, 1);

    // Each message has one value out of range: phase 3, phase -1, weather 5, next weather 0, day
    // -6. The others are acceptable but differ from what is set, day 6 for 5 or weather 1 for 3,
    // so that a message applied in part would show.
    for (const Bytes& bad : {state(6, 3, 0, 1, 1, 40), state(6, -1, 0, 1, 1, 40), state(6, 2, 0, 5, 1, 40),
                             state(6, 2, 0, 1, 0, 40), state(-6, 2, 0, 1, 1, 40)}) {
        const std::size_t dropped = Network().Dropped();
        Say(bad);
        EXPECT_EQ(Network().Dropped(), dropped + 2);
        EXPECT_EQ(HealthManager::instance->dayNum, 5);
        EXPECT_EQ(DayManager::instance->currentType, DayPhase::Dusk);
        EXPECT_EQ(WeatherManager::instance->level, 3);
    }
}

TEST_F(PartnerSideTest, TheHostRevivesHimAndShareOfASkippedNightCostsFoodAndWaterOnly) {
    Join();
    BecomeHimself();
    PeoplePlayer& himself = *PeoplePlayer::instance;
    HealthManager& health = *HealthManager::instance;
    const auto help = [](float food, float water, float healthGiven, bool relife) {
        WireWriter arguments;
        arguments.Float(food);
        arguments.Float(water);
        arguments.Float(healthGiven);
        arguments.Bool(relife);
        return Call(kGame, "GetHelpPlayer2ClientRpc", arguments);
    };

    // Still, so that nothing drains but what the host sends.
    engine::Time::SetScale(0);
    const float food = health.myShiwuNum, water = health.myWaterNum, vigour = health.myHealthNum;
    // A share of a skipped night: food falls by 40 and water by 25, while the third amount is 0
    // and leaves health as it was.
    Say(help(-40, -25, 0, false));
    EXPECT_FLOAT_EQ(health.myShiwuNum, food - 40);
    EXPECT_FLOAT_EQ(health.myWaterNum, water - 25);
    EXPECT_FLOAT_EQ(health.myHealthNum, vigour);
    engine::Time::SetScale(1);

    // Collapsed by hand, as this test is about the host's help and not about how he fell.
    himself.Condition().SetCollapsed(true);
    Say(help(30, 20, 5, true));
    EXPECT_FALSE(himself.Condition().HasCollapsed());
    // Time runs again here, so hunger may take its part; the check asks only for more than the
    // food - 40 left before, and not for an exact sum.
    Seconds(2);
    EXPECT_GT(health.myShiwuNum, food - 40) << "the host's food did him good";

    // The host's protagonist says a phrase; the host's copy of his own comes back and is not shown twice.
    const auto talk = [](int order, int head, int onlineType) {
        WireWriter arguments;
        arguments.PackedInt(order);
        arguments.PackedInt(head);
        arguments.PackedInt(onlineType);
        return Call(kGame, "OnlineTalkClientRpc", arguments);
    };
    const OnlineTalkItem& first = *engine::Scenes::Find("Talk0")->Get<OnlineTalkItem>();
    // The echo goes first, while the row is still hidden. After the host's phrase a row shown by
    // mistake could not be told apart.
    Say(talk(2, 1, OnlineConstants::kSecondPlayer));
    EXPECT_FALSE(first.GetActive());
    Say(talk(2, -1, OnlineConstants::kHost));
    EXPECT_TRUE(first.GetActive());
    // Four seconds, a little over the 3.75 for which a phrase shows.
    Seconds(4);
    EXPECT_FALSE(first.GetActive()) << "a phrase shows for 3.75 s";
}

TEST_F(PartnerSideTest, WhatHeSaysGainsAndFeelsShowsOverHisOwnHeadAndNotOverTheHosts) {
    Join();
    const PeoplePlayer& avatar = HostsAvatar();
    // A function and not a stored list, so that the instances are read again after his character
    // has arrived.
    const auto mouths = [] {
        return std::vector<Mouth*>{LookTextManager::instance.Get(), LookImageManager::instance.Get(),
                                   LookDetailNewManager::instance.Get(), LookImageFollowManager::instance.Get()};
    };
    // The cast to a reference throws if a mouth is not also a MouthMessages, so a wrong class
    // cannot slip through as a null pointer.
    for (Mouth* mouth : mouths()) ASSERT_EQ(dynamic_cast<MouthMessages&>(*mouth).mouseTran, avatar.GetMousePoint());

    BecomeHimself();
    const PeoplePlayer& himself = *PeoplePlayer::instance;
    for (Mouth* mouth : mouths()) EXPECT_EQ(dynamic_cast<MouthMessages&>(*mouth).mouseTran, himself.GetMousePoint());
    // This display hangs at the top of the head and not at the mouth, hence a different point of
    // the same player.
    EXPECT_EQ(TinengChangeManager::instance->mouseTran, himself.GetHeadTopPoint());
}

// What the partner asks of the host's world, byte for byte: the host's game of another release reads these.
TEST_F(PartnerSideTest, TheWorldsRequestsKeepTheirBytesOnTheWire) {
    Join();
    OnlineWupingManager& world = *OnlineWupingManager::instance;
    // Fixed places and tags, because the digests below depend on each byte: another value here
    // would change them although the wire format stayed the same.
    constexpr engine::Vec3 kFrom{-10, 0, -16}, kTo{-9.5f, 0, -15.75f};
    const auto bush = engine::Instantiate("Prefab/Grass/FireWood")->Get<BaseWupi>();
    BaseHomeWupi& home = *engine::InstantiateAt("Prefab/Animals/TuziHome", kFrom)->Get<BaseHomeWupi>();
    BaseAI& hare = *home.baseAI;
    hare.SetHomeTag("pin_hare", home.wpType);
    // A second animal, switched off, to be moved and gathered while inactive; the hare is made
    // active before its own move.
    BaseAI& asleep = *engine::Instantiate("Prefab/Animals/TuziHome")->Get<BaseHomeWupi>()->baseAI;
    asleep.Owner().SetActive(false);
    // The wolf has no object here, only an entry under its tag, so that the hurt and the action
    // below concern an animal that the world knows.
    world.mainClientAnimals.emplace("pin_wolf", std::nullopt);
    // Join has already brought one WantLoadServerWupingData request. It must go from the list, or
    // the wait for a count of 1 at the end would not wait for the new one.
    heard.clear();

    world.SetSyncBuildTag("pin_build", kSecondPlayer, "Prefab/Build/Fire", false);
    // The build tag again, now with empty texts and the flag set, so that its digest covers both
    // forms of the request.
    world.SetSyncBuildTag("", kSecondPlayer, "", true);
    world.SetSyncCaijiAiTag("pin_home", kSecondPlayer, asleep);
    world.SetSyncCaijiTag("pin_tree", kSecondPlayer, bush);
    world.RemoveSyncCaijiTag("pin_tree", kSecondPlayer, 0);
    world.SetAnimalDamage("pin_wolf", 3, kTo, kSecondPlayer);
    world.SetAnimalByAction("pin_wolf", "BeDanger");
    world.MoveAnimals("pin_asleep", asleep);
    hare.BeActive(kFrom);
    world.MoveAnimals("pin_hare", hare);
    world.RegisterAttackHomeAnimals("pin_raid", hare, Animals::Wolf, kTo);
    world.RegisterAnimalsJustSelf("pin_seen", hare, OnlineAnimalStatus{kFrom, kTo, AnimalStatus::Unaware});
    world.RegisterAnimalsJustSelf("pin_fox", hare, std::nullopt);
    world.RemoveAnimals("pin_fox");
    DoTheWorldsCommonDeeds(world, kSecondPlayer, "{\"wpName\":\"Fire\"}", kTo);
    // Asked last, so that its arrival marks the end of the recording.
    world.WantLoadServerWupingData();
    ASSERT_TRUE(Until([&] { return Heard("WantLoadServerWupingDataServerRpc") == 1; }));

    // Grouped by the call's name, with the order kept inside each group, so that a changed digest
    // points to one kind of request.
    std::map<std::string, std::vector<Bytes>> recorded;
    for (const Bytes& message : heard) recorded[CallName(message)].push_back(message);
    // A row changes only when the bytes of its request do. An unexpected difference means that a
    // host of another release would no longer read that request as before.
    const std::map<std::string, std::string> expected = {
        {"ChangeNituStatusServerRpc", "0439185861212237"},
        {"ChangeYingdiStoreThingsServerRpc", "91655ce9495d575f"},
        {"CreateYingdiServerRpc", "0a6e8914e7936041"},
        {"DestroyYingdiServerRpc", "89ace25da3a802dd"},
        {"FloorThingPutToServerRpc", "ea9a2fe966f86fc1"},
        {"FloorThingRemoveToServerRpc", "7d926507d34460a2"},
        {"MoveAnimalDestroyServerRpc", "0ba7432daa024e8b"},
        {"MoveAnimalServerRpc", "1e7128ff2b249e9a"},
        {"PickUpToServerRpc", "51c4483f93d37031"},
        {"RegisterAnimalAttackHomeServerRpc", "8238806ec4b3ef44"},
        {"RegisterAnimalBeHiddenServerRpc", "2f3cf8aea502f850"},
        {"RegisterAnimalServerRpc", "4db5fcbaad00df0f"},
        {"RemoveAnimalServerRpc", "a8cd320852e6fe35"},
        {"RemoveSyncCaijiTagServerRpc", "0b030a845d8d4ee6"},
        {"SetAnimalActionServerRpc", "845b4d566149bf7e"},
        {"SetAnimalHurtServerRpc", "4e5b87014b8c9b33"},
        {"SetSyncBuildTagServerRpc", "fb07e21f161a2e94"},
        {"SetSyncCaijiAITagServerRpc", "4add304c93e63660"},
        {"SetSyncCaijiTagServerRpc", "edb609c2d1b925b3"},
        {"ShowThrowBrokenToServerRpc", "1a0401740cdea327"},
        {"ShowThrowThingToServerRpc", "a2d14838318f20aa"},
        {"WantLoadServerWupingDataServerRpc", "285bf0ee7165cb04"},
        {"WupingChangeObjectToServerRpc", "40a1aa03d1da46c3"},
    };
    // A request that was not sent gets an empty list from the map, whose digest does not match,
    // and the failure names it.
    for (const auto& [kind, digest] : expected) EXPECT_EQ(Digest(recorded[kind]), digest) << kind;
}

/// The Island, which has a test point, with the developers' setting off or on.
class DevelopersPanelTest : public PartnerSideTest, public testing::WithParamInterface<bool> {
protected:
    // The base fixture's constructor has already launched the game when this runs, but the level
    // is entered only in Join, so the setting is in place before the level's objects are made.
    DevelopersPanelTest() { Settings::developerPanel = GetParam() ? "on" : ""; }
    // The setting is shared by the whole program, so it is cleared again for the tests that
    // follow.
    ~DevelopersPanelTest() override { Settings::developerPanel.clear(); }
};

TEST_P(DevelopersPanelTest, OnlyAGameThatShowsThePanelIsMovedToTheTestPoint) {
    Join(3);
    BecomeHimself();
    // Without the setting the panel's object does not exist, and the command then has nothing to
    // act on.
    EXPECT_EQ(static_cast<bool>(OnlineConnectServer::instance), GetParam());
    // Taken after his own character has arrived, since it is he and not the avatar who may be
    // moved.
    const engine::Vec3 standing = PeoplePlayer::instance->Position();
    Say(Command("ChangeAllPos"));
    const engine::Vec3 expected = GetParam() ? engine::Vec3{-32.9f, 0, 77.52f} : standing;
    EXPECT_LT(engine::Distance(PeoplePlayer::instance->Position(), expected), 0.01f);
}

// Runs the test once with false and once with true, and names the runs Off and On in the report.
INSTANTIATE_TEST_SUITE_P(Setting, DevelopersPanelTest, testing::Bool(),
                         [](const auto& setting) { return setting.param ? "On" : "Off"; });

}  // namespace
