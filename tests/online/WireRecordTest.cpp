/*
 * Hosts a level on loopback, connects a hand-driven partner to it and checks the bytes of what the
 * host sends against fixed digests. The fixture brings the link up and learns from the spawn
 * frames the ids of the objects that the partner will speak about. The tests let the host act
 * through its managers and the partner make calls; what comes back lands in `heard`, and Keep
 * moves it into `recorded`, sorted by call name or frame kind. Keep has to run before the next
 * Say, because Say starts by clearing `heard`. Each listed kind is then hashed as a whole, in
 * order of arrival, and compared with its table entry.
 */
#include <map>

#include "animals/BaseAI.h"
#include "animals/BaseHomeWupi.h"
#include "core/records/PlaceSave.h"
#include "core/tables/Releases.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "level/PlaceManager.h"
#include "online/OnlineManager.h"
#include "online/OnlineOtherManager.h"
#include "online/OnlinePlayerData.h"
#include "online/OnlineWupingManager.h"
#include "online/PeerTest.h"
#include "online/PlayerMessages.h"
#include "world_objects/farming/NituWupi.h"

namespace {

using namespace frames;
using engine::net::Hello;
using engine::net::WireReader;
using engine::net::WireWriter;

constexpr std::string_view kHelpCode = "4711";
// Sent twice over: in the hello when connecting, and as the argument when the partner asks for his
// character.
constexpr std::int32_t kPartnerAccount = 77;
constexpr engine::Vec3 kThere{-12.5f, 0, -14.25f};

/// The Jungle, hosted on loopback, with a partner of the test's own, which records all that the host sends.
class WireRecordTest : public PeerTest {
protected:
    // Brings the link up in a fixed order: level, host role, listening host, expected hello, then
    // the client. It returns once both ends know the partner's objects or the wait in Until runs
    // out, which fails the EXPECT but lets the test body run on.
    WireRecordTest() {
        EnterLevel();
        OnlineConstants::OnlineType = OnlineConstants::kHost;
        // Port 0 lets the system pick a free port, so the client below has to ask the link which
        // one it got.
        EXPECT_TRUE(Network().StartHost("127.0.0.1", 0));
        // Set before the client starts. Its help code and release match the ones in the client's
        // hello; the account id is given by the client alone.
        Network().link.Expect(Hello{.helpCode = std::string(kHelpCode), .release = Constants::VersionCurrent});
        EXPECT_TRUE(peer.StartClient(
            "127.0.0.1", Network().link.Port(),
            {.helpCode = std::string(kHelpCode), .release = Constants::VersionCurrent, .accountId = kPartnerAccount}));
        // The whole of `heard` is read again on each pass. That works because nothing clears it
        // until the Keep below, so a spawn that came in early is still there when the last
        // condition comes true.
        EXPECT_TRUE(Until([&] {
            for (const Bytes& message : heard) {
                if (message.empty() || message[0] != kSpawn) continue;
                WireReader reader(std::span(message).subspan(1));
                // After the kind byte a spawn frame carries the object's id, its kind and its
                // owner as packed ints, and they must be read in that order. The declarators of
                // one declaration are evaluated from left to right, which keeps it.
                const std::int32_t id = reader.PackedInt(), kind = reader.PackedInt(), owner = reader.PackedInt();
                // There is a player object for each side. An owner other than 0 tells the
                // partner's from the host's.
                if (kind == static_cast<int>(NetworkedKind::Player) && owner != 0) partnerObject = id;
                if (kind == static_cast<int>(NetworkedKind::Other)) gameObject = id;
                if (kind == static_cast<int>(NetworkedKind::Wuping)) worldObject = id;
            }
            // Having heard the spawns is not enough: the host's own player data and its copy of
            // the partner's must exist too, since the tests use the first directly and speak to
            // the second.
            return partnerObject != 0 && worldObject != 0 && OnlineManager::instance->onlinePlayerData &&
                   PartnersData();
        }));
        // Files the frames of the connection itself. They are the start of what "frame 1" and
        // "frame 2" stand for in the tables.
        Keep();
    }

    /// The host's copy of the partner's player object.
    static OnlinePlayerData* PartnersData() {
        // Both players' objects may be among the roots. The host owns its own, so a spawned one
        // that it does not own is the partner's. The result is null until that one has spawned,
        // which is why the constructor polls this.
        for (const engine::Ref<engine::Object> root : engine::Scenes::Roots()) {
            const auto data = root->Get<OnlinePlayerData>();
            if (data && data->IsSpawned() && !data->IsOwned()) return data.Get();
        }
        return nullptr;
    }

    /// Files what was heard since the last time under its call's name, or its frame's kind.
    void Keep() {
        // The name is worked out before the message is moved away. A frame that is no call goes by
        // its first byte, so one starting with 2 is filed as "frame 2" and an empty one as "frame
        // 0". A call whose id FindCall does not know has no name either and ends up as "frame 4".
        for (Bytes& message : heard) {
            const std::string name = CallName(message);
            // A message equal to the marker is part of the waiting and not of the record. The same
            // call on another object, or with other arguments, is kept.
            if (name == "FaceRightServerRpc" && message == Marker()) continue;
            recorded[name.empty() ? "frame " + std::to_string(message.empty() ? 0 : message[0]) : name].push_back(
                std::move(message));
        }
        // The messages left here have been moved from and are empty; without this the next Keep
        // would file them again as "frame 0".
        heard.clear();
    }

    // Messages in order of arrival under each kind. A digest therefore notices a changed byte, a
    // missing or extra message and a changed order within one kind, but not how messages of
    // different kinds were interleaved.
    std::map<std::string, std::vector<Bytes>> recorded;
    /// The partner says one thing on an object, and what the host sends for it is filed.
    void Say(std::int32_t object, std::string_view call, const std::function<void(WireWriter&)>& write) {
        // This overload hides the one of PeerTest, which is why that one is called by its
        // qualified name here and in the tests. It returns only after the host has dropped the
        // marker sent behind the call and a further 100 ms have passed, so each call costs at
        // least that long.
        WireWriter arguments;
        write(arguments);
        PeerTest::Say(Call(object, call, arguments));
        Keep();
    }
    /// The digests of those kinds, as they are now.
    std::map<std::string, std::string> Digests(const std::map<std::string, std::string>& kinds) {
        // Only the keys of `kinds` matter here; the digests in it are not read. A kind that was
        // never heard gets an empty list in `recorded`, and its digest is the hash's start value,
        // cbf29ce484222325, so it shows up as a mismatch against the tables.
        std::map<std::string, std::string> digests;
        for (const auto& [kind, digest] : kinds) digests[kind] = Digest(recorded[kind]);
        return digests;
    }

    // Ids taken from the spawn frames, with 0 meaning not seen yet. The partner's calls are
    // addressed with them: his player, the whole game and the world.
    std::int32_t partnerObject = 0, gameObject = 0, worldObject = 0;
};

// Every message of a player's, as the host announces its own and relays the partner's, byte for byte. The games of
// two releases talk to each other, so a change of these bytes is a change of what the partner must speak.
TEST_F(WireRecordTest, APlayersMessagesKeepTheirBytesOnTheWire) {
    OnlineManager& own = *OnlineManager::instance;
    const OnlineClothes clothes{.yupi = 3, .piyi = 22, .piyiWuping = Wuping::WolfPiyi, .douli = -1};
    // The position goes through the player object's own call, while the deeds below go through
    // Announce.
    own.onlinePlayerData->MainPositionMoveServerRpc(kThere, 3.5f);
    OnlineManager::Announce(player_messages::Action{OnlineActionType::ToSwim});
    OnlineManager::Announce(player_messages::ActionWithWuping{{OnlineActionType::ToEat, Wuping::WolfPiyi}});
    OnlineManager::Announce(player_messages::ActionWithPos{{OnlineActionType::ToCaiji, kThere}});
    OnlineManager::Announce(player_messages::ActionWithCook{{OnlineActionType::ToCook, kThere, Wuping::BadPiyi}});
    OnlineManager::Announce(player_messages::FaceRight{true});
    OnlineManager::Announce(player_messages::IntoWater{true});
    OnlineManager::Announce(player_messages::ChangeHandFire{false});
    OnlineManager::Announce(player_messages::HandThing{{4, true}});
    // 300 here and -7 in the partner's call further down put both a number too large for one byte
    // and a negative one through the packed form.
    OnlineManager::Announce(player_messages::DefaultTool{{300, Wuping::WolfPiyi}});
    OnlineManager::Announce(player_messages::Clothes{clothes});
    OnlineManager::Announce(player_messages::EnumDo{OnlineDo::DouliPutDown});
    OnlineManager::Announce(player_messages::ThrowThing{2, 1.5f, -2.25f, OnlineConstants::kHost});
    // Nothing has been filed so far. Waiting for the marker pumps both sides, and what the host
    // sent for the lines above is heard meanwhile; Keep must then file it before the partner's
    // first call clears `heard`.
    PeerTest::Say(Marker());
    Keep();

    // The partner says the same of himself, and asks for his character.
    const auto say = [&](std::string_view call, const std::function<void(WireWriter&)>& write) {
        Say(partnerObject, call, write);
    };
    // The comma operator evaluates from left to right, so arguments reach the wire in the order in
    // which they are written. That order is the call's layout, and swapping two of them changes
    // the message.
    say("WantLoadPlayer2ServerRpc", [](WireWriter& out) { out.PackedInt(kPartnerAccount), out.Text("4e6f7261"); });
    say("MainPositionMoveServerRpc", [](WireWriter& out) { out.Vector(kThere), out.Float(3.5f); });
    say("ActionTypeServerRpc", [](WireWriter& out) { out.Enum(OnlineActionType::ToRun); });
    say("ActionTypeWithWupingServerRpc",
        [](WireWriter& out) { out.Enum(OnlineActionType::ToEat), out.Enum(Wuping::WolfPiyi); });
    say("ActionTypeWithPosServerRpc", [](WireWriter& out) { out.Enum(OnlineActionType::ToSit), out.Vector(kThere); });
    say("ActionTypeWithCookServerRpc",
        [](WireWriter& out) { out.Enum(OnlineActionType::ToCook), out.Vector(kThere), out.Enum(Wuping::BadPiyi); });
    // Facing, hand fire and the hand thing's flag each get the opposite of what the host announced
    // above, so both values of these flags are sent.
    say("FaceRightServerRpc", [](WireWriter& out) { out.Bool(false); });
    say("IntoWaterServerRpc", [](WireWriter& out) { out.Bool(true); });
    say("ChangeHandFireServerRpc", [](WireWriter& out) { out.Bool(true); });
    say("HandThingServerRpc", [](WireWriter& out) { out.PackedInt(5), out.Bool(false); });
    say("DefaultToolIdServerRpc", [](WireWriter& out) { out.PackedInt(-7), out.Enum(Wuping::BadPiyi); });
    // Seven values: two numbers, the thing, then four more numbers. The numbers run from 1 to 6
    // without a repeat, so two fields that changed places would alter the bytes.
    say("ClothesServerRpc", [](WireWriter& out) {
        for (const int days : {1, 2}) out.PackedInt(days);
        out.Enum(Wuping::WolfPiyi);
        for (const int days : {3, 4, 5, 6}) out.PackedInt(days);
    });
    say("EnumDoServerRpc", [](WireWriter& out) { out.Enum(OnlineDo::DouliPutOn); });
    say("ThrowThingToServerRpc",
        [](WireWriter& out) { out.PackedInt(3), out.Float(0.5f), out.Float(4), out.PackedInt(2); });

    // The frames are the level, the spawns with their values, and the values replicated after the hand and clothes.
    const std::map<std::string, std::string> expected = {
        {"ActionTypeClientRpc", "ee9def9b823bbd99"},
        {"ActionTypeWithCookClientRpc", "3a9feab9aa522151"},
        {"ActionTypeWithPosClientRpc", "60c06b7574e3f1f4"},
        {"ActionTypeWithWupingClientRpc", "3c585ebf00f51097"},
        {"ChangeHandFireClientRpc", "26def7dc6eca7b64"},
        {"ClothesClientRpc", "853569b8e93d2e4f"},
        {"DefaultToolIdClientRpc", "26c2f2a5dfb90730"},
        {"EnumDoClientRpc", "38ede7ea46065912"},
        {"FaceRightClientRpc", "75937278f1ba0098"},
        {"HandThingClientRpc", "bcf253d363ad5bfa"},
        {"IntoWaterClientRpc", "d482166785354399"},
        {"LoadPlayer2DataClientRpc", "8bbbf93e38db17e2"},
        {"LoadPlayer2OtherDataClientRpc", "7b09319a3b7d3151"},
        {"MainPositionMoveClientRpc", "a26262cc71de4273"},
        {"ThrowThingToClientRpc", "e512a46150dfd447"},
        {"frame 1", "409f6a779b2c6127"},
        {"frame 2", "eb7075c73c7eaa98"},
        {"frame 5", "8a362f1779fd9950"},
    };
    // Each digest covers the messages of the host's own deeds first and those that followed the
    // partner's calls after them. A mismatch names the kind, not the message, so look through
    // `recorded[kind]` to find which one changed.
    for (const auto& [kind, digest] : expected) EXPECT_EQ(Digest(recorded[kind]), digest) << kind;
}

}  // namespace

namespace {

// The messages of the whole game: commands, talk, a revival and the search for a thing, byte for byte.
TEST_F(WireRecordTest, TheGamesMessagesKeepTheirBytesOnTheWire) {
    // The text differs from the one in the players' test, yet both tables expect the same digests
    // for the two LoadPlayer2 answers: the reply's bytes do not depend on it.
    Say(partnerObject, "WantLoadPlayer2ServerRpc",
        [](WireWriter& out) { out.PackedInt(kPartnerAccount), out.Text("4e"); });
    OnlineOtherManager& own = *OnlineOtherManager::instance;
    own.MainToPlayer2CommandToServer("DamageTheClothesByDay");
    own.SpeakTalkToServer(2, -1);
    own.HelpPlayer2RelifeToServer(10.5f, 20, 30.25f, true);
    // As in the players' test, this gathers what the host's own three calls sent before the
    // partner starts to speak.
    PeerTest::Say(Marker());
    Keep();
    Say(gameObject, "MainToPlayer2CommandServerRpc", [](WireWriter& out) { out.Text("Player2Die"), out.PackedInt(2); });
    Say(gameObject, "OnlineTalkServerRpc",
        [](WireWriter& out) { out.PackedInt(1), out.PackedInt(0), out.PackedInt(2); });
    Say(gameObject, "Player2ToMainCommandServerRpc", [](WireWriter& out) { out.Text("GetHideTaskEnd"); });
    // The same place is asked about for two kinds of thing, and the table expects both
    // ShowWupingForPlayer2ClientRpc and ShowNoWupingForPlayer2ClientRpc among the answers.
    for (const Wuping kind : {Wuping::FireWood, Wuping::Digua}) {
        Say(gameObject, "LookWhereWupingServerRpc", [&](WireWriter& out) {
            out.Enum(kind), out.Vector({-11, 0, -17});
        });
    }

    const std::map<std::string, std::string> expected = {
        {"GetHelpPlayer2ClientRpc", "fdf733793be2ed82"},
        {"LoadPlayer2DataClientRpc", "8bbbf93e38db17e2"},
        {"LoadPlayer2OtherDataClientRpc", "7b09319a3b7d3151"},
        {"MainToClientRpc", "c21fa93585a24d15"},
        {"OnlineTalkClientRpc", "803288a9629a1711"},
        {"Player2UpdateDataClientRpc", "793fe35a9a526506"},
        {"ShowNoWupingForPlayer2ClientRpc", "4ba608c44ea8e2fe"},
        {"ShowWupingForPlayer2ClientRpc", "2ffcf6d86bcf057a"},
        {"frame 1", "409f6a779b2c6127"},
        {"frame 2", "eb7075c73c7eaa98"},
    };
    // The loop after this one goes through all of `recorded`, including the connection's frames
    // that the constructor filed, so those have to be in the table too. Heartbeats and the timed
    // loss of health cannot upset it, as PeerTest keeps them out of `heard`.
    for (const auto& [kind, digest] : Digests(expected)) EXPECT_EQ(digest, expected.at(kind)) << kind;
    // Nothing else was sent.
    for (const auto& [kind, messages] : recorded) EXPECT_TRUE(expected.contains(kind)) << kind;
}

}  // namespace

namespace {

// The world's messages: locks, animals, thrown things, plots, buildings, floor things, changed objects and what a
// partner who joins is handed, byte for byte, as the host sends its own and relays the partner's.
TEST_F(WireRecordTest, TheWorldsMessagesKeepTheirBytesOnTheWire) {
    constexpr int kHost = OnlineConstants::kHost, kPartner = OnlineConstants::kSecondPlayer;
    // The two points differ in both x and z, so a message that mixed up where a thing comes from
    // and where it goes would have other bytes.
    constexpr engine::Vec3 kFrom{-10, 0, -16}, kTo{-9.5f, 0, -15.75f};
    OnlineWupingManager& manager = *OnlineWupingManager::instance;
    // The manager's register and move calls take an animal's AI by reference, so a real one is
    // needed. It is set inactive before another frame runs.
    const engine::Ref<BaseAI> asleep = engine::Instantiate("Prefab/Animals/TuziHome")->Get<BaseHomeWupi>()->baseAI;
    asleep->Owner().SetActive(false);
    const auto ask = [&](std::string_view call, const std::function<void(WireWriter&)>& write) {
        Say(worldObject, call, write);
    };

    // A world to hand over: a building, a changed object, a tended plot, an animal that shows and one that hides. The
    // clock stands, so that the fire does not burn down.
    engine::Time::SetScale(0);
    const PlaceSave fire{.wpName = "Fire", .x = -8, .z = -16, .saveData = "100,0"};
    // The building comes in through the partner's call, with its record as JSON text, so its
    // creation is recorded as well as its place in the later handover.
    ask("CreateYingdiServerRpc",
        [&](WireWriter& out) { out.Text("pin_fire"), out.Text(ToJson(fire)), out.PackedInt(2); });
    const auto plot = engine::InstantiateAt("Prefab/Plants/LandNitu", {-6, 0, -18})->Get<NituWupi>();
    // Named before it is turned over, so that the change is made under a fixed tag.
    plot->nameTag = "pin_plot";
    plot->TurnOver();
    // Whatever is heard during this frame is not filed: the next call clears `heard` before it
    // waits, and only what arrives after that is kept.
    Frames(1);
    // Booked, the change goes out at once.
    PlaceManager::instance->AddChangeObj("pin_taken", PlaceParam::kTaken, 101);
    // Emptied first so that the handover has just the two animals below. They are put straight
    // into the map instead of being registered; an entry without a status is the one that hides.
    manager.mainClientAnimals.clear();
    manager.mainClientAnimals.emplace("pin_hidden", std::nullopt);
    manager.mainClientAnimals.emplace("pin_seen", OnlineAnimalStatus{kFrom, kTo, AnimalStatus::Walking});
    // The call has no arguments, so the frame ends after the object and the call id. It must come
    // after all of the setup above, since the answer is made from the world as it stands now.
    ask("WantLoadServerWupingDataServerRpc", [](WireWriter&) {});
    // The handover has been filed by now, so the fire may burn again.
    engine::Time::SetScale(1);

    // The host's own deeds.
    manager.SetAnimalDamage("pin_wolf", 3, kTo, kHost);
    // Both forms of registering are used: the wolf with a status, the fox without one. The move
    // and the removal below then refer to these same tags.
    manager.RegisterAnimalsJustSelf("pin_wolf", *asleep, OnlineAnimalStatus{kFrom, kTo, AnimalStatus::Trapped});
    manager.RegisterAnimalsJustSelf("pin_fox", *asleep, std::nullopt);
    manager.MoveAnimals("pin_wolf", *asleep);
    manager.RemoveAnimals("pin_fox");
    // The camp's record is valid JSON here, in contrast to the partner's hut further down.
    DoTheWorldsCommonDeeds(manager, kHost, "{\"wpName\":\"Nothing\"}", kTo);
    // Gathers what the host's deeds sent, so that in each kind they stand before what the
    // partner's calls bring.
    PeerTest::Say(Marker());
    Keep();

    // The partner's, which the host passes on, and the answers to his locks.
    ask("SetSyncBuildTagServerRpc", [](WireWriter& out) { out.Text("pin_build"), out.PackedInt(kPartner); });
    ask("SetSyncCaijiAITagServerRpc", [](WireWriter& out) { out.Text("pin_deer"), out.PackedInt(kPartner); });
    ask("SetSyncCaijiTagServerRpc", [](WireWriter& out) { out.Text("pin_rock"), out.PackedInt(kPartner); });
    // Same tag and side as in the line above, so this gives back the lock just asked for.
    ask("RemoveSyncCaijiTagServerRpc", [](WireWriter& out) { out.Text("pin_rock"), out.PackedInt(kPartner); });
    ask("SetAnimalHurtServerRpc",
        [&](WireWriter& out) { out.Text("pin_boar"), out.PackedInt(-2), out.Vector(kFrom), out.PackedInt(kPartner); });
    ask("SetAnimalActionServerRpc", [](WireWriter& out) { out.Text("pin_boar"), out.Text("BeDanger"); });
    ask("MoveAnimalDestroyServerRpc", [](WireWriter& out) { out.Text("pin_boar"), out.PackedInt(kPartner); });
    ask("MoveAnimalServerRpc", [&](WireWriter& out) {
        out.Text("pin_boar"), out.Vector(kTo), out.Vector(kFrom), out.PackedInt(-1), out.PackedInt(kPartner),
            out.PackedInt(0);
    });
    ask("RemoveAnimalServerRpc", [](WireWriter& out) { out.Text("pin_boar"), out.PackedInt(kPartner); });
    ask("RegisterAnimalAttackHomeServerRpc", [&](WireWriter& out) {
        out.Text("pin_bear"), out.Vector(kTo), out.Vector(kTo), out.PackedInt(6), out.PackedInt(kPartner),
            out.Enum(Animals::Bear), out.Vector(kFrom);
    });
    ask("RegisterAnimalServerRpc", [&](WireWriter& out) {
        out.Text("pin_boar"), out.Vector(kFrom), out.Vector(kFrom), out.PackedInt(5), out.PackedInt(kPartner);
    });
    ask("RegisterAnimalBeHiddenServerRpc", [](WireWriter& out) { out.Text("pin_hare"), out.PackedInt(kPartner); });
    ask("PickUpToServerRpc", [](WireWriter& out) { out.PackedInt(3), out.PackedInt(0), out.PackedInt(kPartner); });
    ask("ShowThrowBrokenToServerRpc",
        [](WireWriter& out) { out.PackedInt(2), out.Float(4000), out.Float(-0.5f), out.PackedInt(kPartner); });
    ask("ShowThrowThingToServerRpc", [&](WireWriter& out) {
        out.PackedInt(1), out.PackedInt(300), out.Bool(false), out.Vector(kFrom), out.Bool(true),
            out.PackedInt(kPartner);
    });
    // An empty JSON object: a status in which no field is given.
    ask("ChangeNituStatusServerRpc",
        [](WireWriter& out) { out.Text("pin_nitu"), out.Text("{}"), out.PackedInt(kPartner); });
    // The text is not JSON. The host has to get past it and still reach the marker behind it,
    // otherwise the wait in Say runs out and fails.
    ask("CreateYingdiServerRpc",
        [](WireWriter& out) { out.Text("pin_hut"), out.Text("not a record"), out.PackedInt(kPartner); });
    // 300 letters make a text whose length does not fit in one byte.
    ask("ChangeYingdiStoreThingsServerRpc",
        [](WireWriter& out) { out.Text("pin_hut"), out.Text(std::string(300, 'z')), out.PackedInt(kPartner); });
    ask("DestroyYingdiServerRpc", [](WireWriter& out) { out.Text("pin_hut"), out.PackedInt(kPartner); });
    ask("FloorThingPutToServerRpc", [&](WireWriter& out) {
        out.Text("pin_log"), out.Float(14), out.Vector(kFrom), out.Float(0.75f), out.PackedInt(kPartner);
    });
    // Takes away the thing put down just above, by the same tag and at the same point.
    ask("FloorThingRemoveToServerRpc",
        [&](WireWriter& out) { out.Text("pin_log"), out.Vector(kFrom), out.PackedInt(kPartner); });
    ask("WupingChangeObjectToServerRpc", [](WireWriter& out) {
        out.Text("pin_reed"), out.Float(12), out.PackedInt(0), out.PackedInt(3), out.PackedInt(-1),
            out.PackedInt(kPartner);
    });

    // The frames of the level and the spawns are held above; the lock list goes as the world's values.
    const std::map<std::string, std::string> expected = {
        {"ChangePlantStatusToClientRpc", "04d5f11fb4d05c0f"},
        {"ChangeYingdiStoreThingsClientRpc", "1c95b8654788c67a"},
        {"CreateYingdiObjToClientRpc", "c0554249b91e2662"},
        {"DestroyYingdiToClientRpc", "427966f35f51773c"},
        {"DoingSyncBuildTagClientRpc", "afa4537c7671053b"},
        {"DoingSyncCaijiAITagClientRpc", "3e9dca57aeb8ddcd"},
        {"DoingSyncCaijiTagClientRpc", "a46ba5f861a7b5d9"},
        {"FinishWupingDataToClientRpc", "388f428df2841d7f"},
        {"FloorThingPutToClientRpc", "8d471f6bbfebb636"},
        {"FloorThingRemoveToClientRpc", "5d6a56b32796b3a5"},
        {"LoadCaijiObjsToClientRpc", "7c77ec4aada8a100"},
        {"LoadChangeObjsToClientRpc", "83ac85c33f459133"},
        {"LoadPlantToClientRpc", "390affac9cc1ef22"},
        {"LoadWupingDataToClientRpc", "e515d12f03a9edf0"},
        {"MoveAnimalDestroyToClientRpc", "d0acd7b000c9aad3"},
        {"MoveAnimalToClientRpc", "66ec84f18e6b80e4"},
        {"PickUpToClientRpc", "242a52c32be07455"},
        {"RegisterAnimalAttackHomeToClientRpc", "02464fbffd5733bf"},
        {"RegisterAnimalBeHiddenToClientRpc", "93265eb4d3eba642"},
        {"RegisterAnimalToClientRpc", "540443a1f73bb06a"},
        {"RemoveAnimalToClientRpc", "d9ea283f78985997"},
        {"SetAnimalHurtToClientRpc", "7a9271bfd108597d"},
        {"ShowThrowBrokenToClientRpc", "03b41bc7c6fe5b99"},
        {"ShowThrowThingToClientRpc", "b5461bc89855fc4a"},
        {"frame 5", "64f7c1e2550ccee0"},
    };
    // Only the listed kinds are compared. Others that were recorded, such as the connection's
    // "frame 1" and "frame 2", pass unnoticed here, unlike in the test of the game's messages.
    for (const auto& [kind, digest] : Digests(expected)) EXPECT_EQ(digest, expected.at(kind)) << kind;
}

}  // namespace
