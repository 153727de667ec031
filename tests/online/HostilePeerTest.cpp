/*
 * Runs the game as host on loopback and lets a bare link play the partner, which sends it bytes of
 * the tests' choosing. The fixture starts the host; Admit registers the code and release, joins
 * the link and waits until Hear has learnt the objects' ids from the spawns. The helper methods
 * then build calls on those ids, and the tests send them with Say. What the host made of them is
 * read from its drop count, from what came back in heard, and from the game's own singletons.
 * Tests that need the partner's avatar send LoadOwnCharacter after Admit.
 */
#include <cmath>
#include <limits>

#include "account/RankingUtil.h"
#include "core/tables/Releases.h"
#include "engine/net/Link.h"
#include "engine/net/Wire.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphics.h"
#include "level/PlaceManager.h"
#include "online/OnlineManager.h"
#include "online/OnlineNetwork.h"
#include "online/OnlinePlayerData.h"
#include "online/OnlineTalkItem.h"
#include "online/PeerTest.h"
#include "online/PlayerMessages.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "progress/HideTaskManager.h"

namespace {

using namespace frames;
using engine::net::Hello;
using engine::net::PeerId;
using engine::net::WireReader;
using engine::net::WireWriter;

// The host's registration and the partner's Hello carry this same code; the first test sends 4712,
// one digit off, and is refused.
constexpr std::string_view kHelpCode = "4711";
constexpr std::int32_t kPartnerAccount = 77;
// An account's name as the games send it, in hexadecimal; twelve characters of three bytes each.
const std::string kPartnersName = RankingUtil::Str2HexStr("北方的长夜里燃着一堆篝火");
/// The Jungle, hosted on loopback, with a partner of the test's own that says whatever it likes.
class HostilePeerTest : public PeerTest {
protected:
    HostilePeerTest() {
        EnterLevel();
        OnlineConstants::OnlineType = OnlineConstants::kHost;
        // Port 0 lets the system pick a free port, which the tests read back with link.Port(), so
        // that runs side by side do not collide.
        EXPECT_TRUE(Network().StartHost("127.0.0.1", 0));
        peer.events.lost = [this](PeerId, engine::net::Ending why) { ending = why; };
    }
    /// Registers the game and lets the partner in; then it knows the objects' ids from their spawns.
    void Admit() {
        // Registered before the partner connects, since a host that expects nobody admits nobody.
        // The account is left out here and comes with the partner's own Hello.
        Network().link.Expect(Hello{.helpCode = std::string(kHelpCode), .release = Constants::VersionCurrent});
        ASSERT_TRUE(peer.StartClient(
            "127.0.0.1", Network().link.Port(),
            {.helpCode = std::string(kHelpCode), .release = Constants::VersionCurrent, .accountId = kPartnerAccount}));
        // Both ends are awaited: the id of the partner's object from a spawn, and the host's copy
        // of it, which the tests read through PartnersData without a null check.
        ASSERT_TRUE(Until([&] {
            Hear();
            return partnerObject != 0 && PartnersData();
        }));
    }

    /// Learns the player objects' ids from the spawns heard so far.
    void Hear() {
        // Goes through the whole list again on each call, which does no harm, as the same spawn
        // gives the same id. Empty messages are passed over before message[0] is read.
        for (const Bytes& message : heard) {
            if (message.empty() || message[0] != kSpawn) continue;
            WireReader reader(std::span(message).subspan(1));
            // The three reads must stay in this order, which is the order on the wire. Declarators
            // of one declaration are evaluated from left to right; as arguments of one function
            // call they would not be.
            const std::int32_t id = reader.PackedInt(), kind = reader.PackedInt(), owner = reader.PackedInt();
            if (kind == static_cast<int>(NetworkedKind::Other)) gameObject = id;
            // A player object with owner 0 is the host's and one with another owner the partner's.
            // Objects of other kinds set no player id.
            if (kind != static_cast<int>(NetworkedKind::Player)) continue;
            (owner == 0 ? hostObject : partnerObject) = id;
        }
    }

    /// The host's copy of the partner's player object.
    static OnlinePlayerData* PartnersData() {
        // The host holds two spawned player objects once the partner is in, and IsOwned tells its
        // own from his. While his has not spawned, and after a refusal, the result is null.
        for (const engine::Ref<engine::Object> root : engine::Scenes::Roots()) {
            const auto data = root->Get<OnlinePlayerData>();
            if (data && data->IsSpawned() && !data->IsOwned()) return data.Get();
        }
        return nullptr;
    }

    /// The partner asks for its own saved character, which makes its avatar on the host.
    Bytes LoadOwnCharacter() const {
        // The account goes first, then the hexadecimal name. With 78 in place of 77, the account
        // of the partner's Hello, the host drops the call.
        WireWriter own;
        own.PackedInt(kPartnerAccount);
        own.Text(kPartnersName);
        return Call(partnerObject, "WantLoadPlayer2ServerRpc", own);
    }

    // The arguments of a move: a place, then a float. Nothing is checked here, so that a test can
    // put NaN or 1e30 into the place.
    static WireWriter Position(engine::Vec3 position) {
        WireWriter arguments;
        arguments.Vector(position);
        arguments.Float(3);
        return arguments;
    }

    /// A command as the partner's game sends it, in the name of a side.
    Bytes Command(std::string_view command, int onlineType = OnlineConstants::kSecondPlayer) const {
        // The side travels as a plain argument, so a partner can claim to be the host; one of the
        // refused cases does that with kHost.
        WireWriter arguments;
        arguments.Text(command);
        arguments.PackedInt(onlineType);
        return Call(gameObject, "MainToPlayer2CommandServerRpc", arguments);
    }
    // The host takes order 1 with head 2, and refuses orders 99 and -1 as well as head 3.
    Bytes Talk(int order, int head, int onlineType = OnlineConstants::kSecondPlayer) const {
        WireWriter arguments;
        arguments.PackedInt(order);
        arguments.PackedInt(head);
        arguments.PackedInt(onlineType);
        return Call(gameObject, "OnlineTalkServerRpc", arguments);
    }
    // The last argument is the stage that the task is to reach. From the partner the host takes
    // CatchTurtle with 2, but neither CatchTurtle with 3 nor HelpOldMan with 2.
    Bytes RaiseLine(HideTask task, int end) const {
        WireWriter arguments;
        arguments.Enum(task);
        arguments.PackedInt(end);
        return Call(gameObject, "HideTaskPlayer2ToServerRpc", arguments);
    }
    /// The partner's character, for the host to keep.
    Bytes Keep(int uid, int roleType, std::string_view health, std::string_view tools = "ToolAx:100") const {
        // The defaults are well formed, so that a refused case is at fault in just the value it
        // changes. The place written last is checked again in the kept record.
        WireWriter arguments;
        arguments.PackedInt(uid);
        arguments.PackedInt(roleType);
        arguments.Text(R"({"yupi":0,"piyi":3,"piyiWuping":0,"shipin":0,"hutui":0,"shoe":0,"douli":0})");
        arguments.Text(tools);
        arguments.Text("");
        arguments.Text(health);
        arguments.Vector({-9, 0, -16});
        return Call(gameObject, "SavePlayer2DataServerRpc", arguments);
    }
    // Asks from x = -11. Along x the firewood at -8 is then 3 away and the one at 40 is 51 away,
    // while the one at 100 is 111 away.
    Bytes Search(Wuping item) const {
        WireWriter arguments;
        arguments.Enum(item);
        arguments.Vector({-11, 0, -17});
        return Call(gameObject, "LookWhereWupingServerRpc", arguments);
    }

    std::optional<engine::net::Ending> ending;
    // Zero means that no spawn has named the object yet, so a test can assert against it before it
    // addresses the object.
    std::int32_t hostObject = 0, partnerObject = 0, gameObject = 0;
};

TEST_F(HostilePeerTest, NobodyIsLetInBeforeTheRegistrationNorWithAnotherCode) {
    // Not registered yet: the host admits nobody.
    ASSERT_TRUE(peer.StartClient("127.0.0.1", Network().link.Port(),
                                 {.helpCode = std::string(kHelpCode), .release = Constants::VersionCurrent}));
    // The link may report the refusal or just stop running; either ends the wait.
    ASSERT_TRUE(Until([&] { return ending.has_value() || !peer.IsRunning(); }));
    EXPECT_FALSE(peer.Partner());

    // Registered only now, so that the first attempt met a host that expected nobody. From here
    // the code is the one thing that differs, as both sides give the same release.
    Network().link.Expect(Hello{.helpCode = std::string(kHelpCode), .release = Constants::VersionCurrent});
    peer.Shutdown();
    ASSERT_TRUE(peer.StartClient("127.0.0.1", Network().link.Port(),
                                 {.helpCode = "4712", .release = Constants::VersionCurrent}));
    ASSERT_TRUE(Until([&] { return !peer.IsRunning() || ending.has_value(); }));
    EXPECT_FALSE(peer.Partner());
    EXPECT_FALSE(PartnersData()) << "a refused peer got a player object";
    EXPECT_TRUE(Network().IsHost());
    EXPECT_FALSE(Network().link.Partner());
}

TEST_F(HostilePeerTest, EveryMalformedOrForeignMessageIsDroppedAndChangesNothing) {
    Admit();
    ASSERT_NE(hostObject, 0);
    const engine::Vec3 before = PartnersData()->MainPosition;
    const float nan = std::numeric_limits<float>::quiet_NaN();

    WireWriter uid;
    uid.PackedInt(kPartnerAccount);
    // Starts as a good call for the partner's own account, so that just the text is at fault: E8
    // 03 00 00, lowest byte first, announces a length of 1000, and two bytes follow.
    Bytes longText = Call(partnerObject, "WantLoadPlayer2ServerRpc", uid);
    longText.insert(longText.end(), {1, 0xE8, 0x03, 0x00, 0x00, 'a', 0});
    // Well formed and sent on the partner's own object, so that the side in its last argument is
    // what the host refuses it for.
    WireWriter throwAsHost;
    throwAsHost.PackedInt(0);
    throwAsHost.Float(1);
    throwAsHost.Float(1);
    throwAsHost.PackedInt(OnlineConstants::kHost);
    WireWriter foreignAccount;
    foreignAccount.PackedInt(kPartnerAccount + 1);
    foreignAccount.Text("Mallory");
    WireWriter badAction;
    badAction.Int32(9999);
    // A whole, acceptable move with one value too many behind it. The host must not apply the part
    // that it could read.
    WireWriter trailing = Position({1, 0, 1});
    trailing.Bool(true);

    struct Case {
        const char* what;
        Bytes message;
    };
    // The cases go from frames whose head cannot be read to calls that read well but are not the
    // partner's to make. In the three size-code cases the bad byte stands where the object's id
    // begins, so no object can be found for them.
    const Case cases[] = {
        {"an empty message", {}},
        {"a frame of no kind", {9, 1, 2, 3}},
        {"a spawn by the partner", {kSpawn, 0x21, 0x09, 0x11}},
        {"a despawn of the host's player", Raw(kDespawn, hostObject, {})},
        {"an integer of size code 0", {kCall, 0x00, 1, 2, 3, 4}},
        {"an integer of size code 6", {kCall, 0x06, 1, 2, 3, 4, 5, 6}},
        {"an integer of size code 7", {kCall, 0x07, 1, 2, 3, 4, 5, 6, 7}},
        {"a call of no id", Raw(kCall, partnerObject, {1, 2, 3, 4})},
        {"a NaN position", Call(partnerObject, "MainPositionMoveServerRpc", Position({nan, 0, 1}))},
        {"a huge position", Call(partnerObject, "MainPositionMoveServerRpc", Position({1e30f, 0, 1}))},
        {"bytes after the arguments", Call(partnerObject, "MainPositionMoveServerRpc", trailing)},
        {"a text longer than the frame", longText},
        {"an action out of range", Call(partnerObject, "ActionTypeServerRpc", badAction)},
        {"a broadcast from the partner", Call(partnerObject, "MainPositionMoveClientRpc", Position({1, 0, 1}))},
        {"a request on the host's player", Call(hostObject, "MainPositionMoveServerRpc", Position({1, 0, 1}))},
        {"another account's character", Call(partnerObject, "WantLoadPlayer2ServerRpc", foreignAccount)},
        {"a throw in the host's name", Call(partnerObject, "ThrowThingToServerRpc", throwAsHost)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Say sends a marker after the message, and the host drops that too. A rise of 1 would
        // therefore mean that the message was taken, and 2 that it was dropped.
        const std::size_t dropped = Network().Dropped();
        Say(each.message);
        // Its own drop, and the marker's.
        EXPECT_EQ(Network().Dropped(), dropped + 2);
        EXPECT_EQ(PartnersData()->MainPosition, before);
        EXPECT_FALSE(OnlineManager::instance->npcPlayer) << "an avatar was made";
        EXPECT_TRUE(heard.empty()) << "the host passed something on: " << heard.size() << " "
                                   << (heard.empty() ? "" : CallName(heard[0])) << " "
                                   << (heard.empty() ? 0 : int(heard[0][0]));
        // An ASSERT, as the later cases need the link: a host that hung up on one bad frame would
        // leave them nothing to test.
        ASSERT_TRUE(peer.Partner()) << "the partner was dropped";
    }

    // The same link still carries what is well formed: the host applies it and sends it back.
    Say(Call(partnerObject, "MainPositionMoveServerRpc", Position({2, 0, -3})));
    EXPECT_EQ(PartnersData()->MainPosition, (engine::Vec3{2, 0, -3}));
    EXPECT_EQ(heard.size(), 1u) << "its broadcast";
}

TEST_F(HostilePeerTest, ThePartnersCharacterIsLoadedOnceForItsOwnAccount) {
    Admit();
    Say(LoadOwnCharacter());
    ASSERT_TRUE(OnlineManager::instance->npcPlayer);
    const engine::Ref<PeoplePlayer> avatar = OnlineManager::instance->npcPlayer;
    EXPECT_EQ(OnlineManager::instance->npcNickName, kPartnersName);
    EXPECT_FALSE(heard.empty()) << "the character was not sent";

    // Asked again, the host makes no second avatar and sends nothing.
    Say(LoadOwnCharacter());
    // Compared with the reference from before, so that an avatar made anew in place of the first
    // is noticed too.
    EXPECT_EQ(OnlineManager::instance->npcPlayer, avatar);
    EXPECT_TRUE(heard.empty());
    // Objects marked for destruction may still be among the roots, so they are left out of the
    // count.
    const int avatars = static_cast<int>(std::ranges::count_if(engine::Scenes::Roots(), [](const auto& root) {
        // The lambda's parameter is auto, so Get is a dependent name; without the word template
        // the bracket after it would be read as a less-than sign.
        return root->template Get<PeoplePlayer>() && !root->IsBeingDestroyed();
    }));
    EXPECT_EQ(avatars, 2) << "the host's own and one avatar";
}

TEST_F(HostilePeerTest, TheHostsOwnCopyOfEachBroadcastKeepsToItsFilter) {
    Admit();
    Say(LoadOwnCharacter());
    ASSERT_TRUE(OnlineManager::instance->npcPlayer);
    PeoplePlayer& host = *PeoplePlayer::instance;
    PeoplePlayer& avatar = *OnlineManager::instance->npcPlayer;

    // Owner: the host's own move is applied at once, goes to the partner, and its own copy leaves her be.
    heard.clear();
    // The list of heard messages is emptied first, so that the wait below is for the broadcast of
    // this move.
    const engine::Vec3 standing = host.Position();
    OnlineManager::instance->onlinePlayerData->MainPositionMoveServerRpc({5, 0, 5}, 3);
    EXPECT_EQ(OnlineManager::instance->onlinePlayerData->MainPosition, (engine::Vec3{5, 0, 5}));
    ASSERT_TRUE(Until([&] { return Heard("MainPositionMoveClientRpc") > 0; }));
    EXPECT_EQ(host.Position(), standing);

    // Sender: her own throw is not thrown again by her copy; the partner's is thrown by his avatar.
    const int hers = host.ActionTail()->Launches();
    // The host only announces the throw here and does not launch it, so her count must stay as it
    // was. A rise would come from her own broadcast, played as if it were the partner's.
    OnlineManager::Announce(player_messages::ThrowThing{0, 1, 1, OnlineConstants::kHost});
    EXPECT_EQ(host.ActionTail()->Launches(), hers);
    ASSERT_TRUE(Until([&] { return Heard("ThrowThingToClientRpc") > 0; }));
    WireWriter throwing;
    throwing.PackedInt(0);
    throwing.Float(1);
    throwing.Float(1);
    throwing.PackedInt(OnlineConstants::kSecondPlayer);
    Say(Call(partnerObject, "ThrowThingToServerRpc", throwing));
    // Exactly one launch: the request and the host's copy of the broadcast must not both make the
    // avatar throw.
    EXPECT_EQ(avatar.ActionTail()->Launches(), 1);
    EXPECT_EQ(host.ActionTail()->Launches(), hers);
    EXPECT_EQ(Heard("ThrowThingToClientRpc"), 1) << "the throw goes back to the partner, who drops his own";
}

TEST_F(HostilePeerTest, AHandlerThatThrowsOnWhatItHeardDropsTheCallOnly) {
    // Static, so that the table lives on after the test for as long as the network may look the
    // call up. It is registered before the message is built, because Call names it by its string.
    static const OnlineNetwork::Call throwing[] = {
        {"ThrowingServerRpc", 0x7EADBEEF, true,
         [](Networked&, WireReader&, const CallContext&) -> bool { throw std::invalid_argument("unreadable"); }}};
    OnlineNetwork::AddCalls(throwing);
    Admit();
    const std::size_t dropped = Network().Dropped();
    Say(Call(partnerObject, "ThrowingServerRpc", WireWriter()));
    // An exception counts as one drop, like a message that does not read, and the move after it
    // shows that the link still works.
    EXPECT_EQ(Network().Dropped(), dropped + 2);
    ASSERT_TRUE(peer.Partner());
    Say(Call(partnerObject, "MainPositionMoveServerRpc", Position({2, 0, -3})));
    EXPECT_EQ(PartnersData()->MainPosition, (engine::Vec3{2, 0, -3}));
}

TEST_F(HostilePeerTest, FromThePartnerTheHostTakesNoCommandButHisCollapseAndOnlyHisOwnTurtle) {
    Admit();
    Say(LoadOwnCharacter());
    ASSERT_TRUE(OnlineManager::instance->npcPlayer);
    ASSERT_NE(gameObject, 0);
    PeoplePlayer& avatar = *OnlineManager::instance->npcPlayer;
    const engine::Vec3 standing = PeoplePlayer::instance->Position();
    // His "I am coming" goes first.
    Seconds(4);
    // Complete and readable, so that the host refuses it for who sends it and not for its form.
    WireWriter revive;
    for (const float value : {500.f, 500.f, 100.f}) revive.Float(value);
    revive.Bool(true);

    // The refused messages must run before the accepted ones below, which change the very things
    // the loop expects untouched: the collapse, the turtle's stage and the kept character.
    const struct {
        const char* what;
        Bytes message;
    } refused[] = {
        {"a pause of the host", Command("StopGame")},
        {"a lapsed heart", Command("StopApp")},
        {"a move of the host to the test point", Command("ChangeAllPos")},
        {"his collapse in the host's name", Command("Player2Die", OnlineConstants::kHost)},
        {"an overlong command", Command(std::string(65, 'P'))},
        {"a heartbeat that the partner asks for", Call(gameObject, "TimeServerRpc", {})},
        {"a revive that the partner gives himself", Call(gameObject, "HelpPlayer2RelifeServerRpc", revive)},
        {"a phrase beyond the list", Talk(99, 0)},
        {"a phrase of a negative number", Talk(-1, 0)},
        {"a head of no role", Talk(0, 3)},
        {"a phrase in the host's name", Talk(0, -1, OnlineConstants::kHost)},
        {"the other line of the level", RaiseLine(HideTask::HelpOldMan, 2)},
        {"the turtle to another stage", RaiseLine(HideTask::CatchTurtle, 3)},
        {"another account's character", Keep(kPartnerAccount + 1, 0, "1000,600,1500,100")},
        {"a character of no role", Keep(kPartnerAccount, 3, "1000,600,1500,100")},
        {"a character whose stats do not read", Keep(kPartnerAccount, 0, "1000,600,nonsense,100")},
        {"a character with an overlong text",
         Keep(kPartnerAccount, 0, "1000,600,1500,100", std::string(OnlinePlayer2Info::kMaxText + 1, 'a'))},
    };
    for (const auto& each : refused) {
        SCOPED_TRACE(each.what);
        const std::size_t dropped = Network().Dropped();
        Say(each.message);
        EXPECT_EQ(Network().Dropped(), dropped + 2);
        EXPECT_TRUE(heard.empty()) << "the host passed something on";
        // The checks run after each case, whichever it was. The scale would show a pause, the
        // position the move to the test point, the collapse a command in the host's name, and the
        // task ends a raised line.
        EXPECT_EQ(engine::Time::Scale(), 1);
        EXPECT_EQ(PeoplePlayer::instance->Position(), standing);
        EXPECT_FALSE(avatar.Condition().HasCollapsed());
        EXPECT_EQ(HideTaskManager::instance->GetTaskEnd(HideTask::CatchTurtle), 0);
        EXPECT_EQ(HideTaskManager::instance->GetTaskEnd(HideTask::HelpOldMan), 0);
        EXPECT_FALSE(PlaceManager::instance->KeptPartnerCharacter(kPartnerAccount));
    }

    // What a partner's game does say is taken: his collapse, relayed to both games, ...
    Say(Command("Player2Die"));
    EXPECT_TRUE(avatar.Condition().HasCollapsed());
    EXPECT_EQ(Heard("Player2UpdateDataClientRpc"), 1);
    // ... the turtle that his trap caught, with nothing sent back, ...
    Say(RaiseLine(HideTask::CatchTurtle, 2));
    EXPECT_EQ(HideTaskManager::instance->GetTaskEnd(HideTask::CatchTurtle), 2);
    EXPECT_TRUE(heard.empty());
    // ... his character, kept for the save, ...
    Say(Keep(kPartnerAccount, 2, "800,500,1400,60"));
    // Null while nothing is kept for the account, which is what the loop above relied on.
    const OnlinePlayer2Info* kept = PlaceManager::instance->KeptPartnerCharacter(kPartnerAccount);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->roleType, 2);
    // The texts come back character for character, so the record holds what the partner sent and
    // not values worked out from it.
    EXPECT_EQ(kept->healthData, "800,500,1400,60");
    EXPECT_EQ(kept->toolData, "ToolAx:100");
    EXPECT_EQ(kept->pos, (engine::Vec3{-9, 0, -16}));
    EXPECT_TRUE(heard.empty());
    // ... and his phrase, shown in the partner's grey beside his head and relayed back.
    Say(Talk(1, 2));
    const OnlineTalkItem& row = *engine::Scenes::Find("Talk0")->Get<OnlineTalkItem>();
    EXPECT_TRUE(row.GetActive());
    EXPECT_EQ(row.Owner().Find("TalkText")->Get<engine::Text>()->color, (engine::Color{0.9f, 0.9f, 0.9f, 1}));
    EXPECT_EQ(Heard("OnlineTalkClientRpc"), 1);
}

TEST_F(HostilePeerTest, TheHostSearchesItsWorldForThePartnerOnlyForWhatTheLevelLets) {
    Admit();
    // The clearing's firewood lies at -8 and 40 along x; the one at 100 is out of reach.
    Say(Search(Wuping::FireWood));
    // Say starts with an empty list, so the counts belong to this search alone: 3 here, and 0 of
    // the same call in the next round.
    EXPECT_EQ(Heard("ShowWupingForPlayer2ClientRpc"), 3);
    EXPECT_EQ(Heard("ShowNoWupingForPlayer2ClientRpc"), 0);
    // The level lets sweet potatoes be searched for, but the clearing has none.
    Say(Search(Wuping::Digua));
    EXPECT_EQ(Heard("ShowWupingForPlayer2ClientRpc"), 0);
    EXPECT_EQ(Heard("ShowNoWupingForPlayer2ClientRpc"), 1);
    // A hide is nothing that the level searches for: no answer at all.
    Say(Search(Wuping::BadPiyi));
    // Silence differs from an empty result: for the sweet potatoes the partner was told that there
    // are none, here he is told nothing.
    EXPECT_TRUE(heard.empty());
}

}  // namespace
