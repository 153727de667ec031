#include <map>

#include "core/tables/Releases.h"
#include "engine/scene/Scenes.h"
#include "online/OnlineManager.h"
#include "online/OnlineOtherManager.h"
#include "online/OnlinePlayerData.h"
#include "online/PeerTest.h"
#include "online/PlayerMessages.h"

namespace {

using namespace frames;
using engine::net::Hello;
using engine::net::WireReader;
using engine::net::WireWriter;

constexpr std::string_view kHelpCode = "4711";
constexpr std::int32_t kPartnerAccount = 77;
constexpr engine::Vec3 kThere{-12.5f, 0, -14.25f};

/// What a message's bytes come to, so that a table can hold every kind of them.
std::string Digest(const std::vector<Bytes>& messages) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const Bytes& message : messages) {
        for (const std::uint8_t byte : message) hash = (hash ^ byte) * 0x100000001b3;
        hash = (hash ^ 0xFF) * 0x100000001b3;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

/// The Jungle, hosted on loopback, with a partner of the test's own, which records all that the host sends.
class WireRecordTest : public PeerTest {
protected:
    WireRecordTest() {
        EnterLevel();
        OnlineConstants::OnlineType = OnlineConstants::kHost;
        EXPECT_TRUE(Network().StartHost("127.0.0.1", 0));
        Network().link.Expect(Hello{.helpCode = std::string(kHelpCode), .release = Constants::VersionCurrent});
        EXPECT_TRUE(peer.StartClient(
            "127.0.0.1", Network().link.Port(),
            {.helpCode = std::string(kHelpCode), .release = Constants::VersionCurrent, .accountId = kPartnerAccount}));
        EXPECT_TRUE(Until([&] {
            for (const Bytes& message : heard) {
                if (message.empty() || message[0] != kSpawn) continue;
                WireReader reader(std::span(message).subspan(1));
                const std::int32_t id = reader.PackedInt(), kind = reader.PackedInt(), owner = reader.PackedInt();
                if (kind == static_cast<int>(NetworkedKind::Player) && owner != 0) partnerObject = id;
                if (kind == static_cast<int>(NetworkedKind::Other)) gameObject = id;
            }
            return partnerObject != 0 && OnlineManager::instance->onlinePlayerData && PartnersData();
        }));
        Keep();
    }

    /// The host's copy of the partner's player object.
    static OnlinePlayerData* PartnersData() {
        for (const engine::Ref<engine::Object> root : engine::Scenes::Roots()) {
            const auto data = root->Get<OnlinePlayerData>();
            if (data && data->IsSpawned() && !data->IsOwned()) return data.Get();
        }
        return nullptr;
    }

    /// Files what was heard since the last time under its call's name, or its frame's kind.
    void Keep() {
        for (Bytes& message : heard) {
            const std::string name = CallName(message);
            if (name == "FaceRightServerRpc" && message == Marker()) continue;
            recorded[name.empty() ? "frame " + std::to_string(message.empty() ? 0 : message[0]) : name].push_back(
                std::move(message));
        }
        heard.clear();
    }

    std::map<std::string, std::vector<Bytes>> recorded;
    /// The partner says one thing on an object, and what the host sends for it is filed.
    void Say(std::int32_t object, std::string_view call, const std::function<void(WireWriter&)>& write) {
        WireWriter arguments;
        write(arguments);
        PeerTest::Say(Call(object, call, arguments));
        Keep();
    }
    /// The digests of those kinds, as they are now.
    std::map<std::string, std::string> Digests(const std::map<std::string, std::string>& kinds) {
        std::map<std::string, std::string> digests;
        for (const auto& [kind, digest] : kinds) digests[kind] = Digest(recorded[kind]);
        return digests;
    }

    std::int32_t partnerObject = 0, gameObject = 0;
};

// Every message of a player's, as the host announces its own and relays the partner's, byte for byte. The games of
// two releases talk to each other, so a change of these bytes is a change of what the partner must speak.
TEST_F(WireRecordTest, APlayersMessagesKeepTheirBytesOnTheWire) {
    OnlineManager& own = *OnlineManager::instance;
    const OnlineClothes clothes{.yupi = 3, .piyi = 22, .piyiWuping = Wuping::WolfPiyi, .douli = -1};
    own.onlinePlayerData->MainPositionMoveServerRpc(kThere, 3.5f);
    OnlineManager::Announce(player_messages::Action{OnlineActionType::ToSwim});
    OnlineManager::Announce(player_messages::ActionWithWuping{{OnlineActionType::ToEat, Wuping::WolfPiyi}});
    OnlineManager::Announce(player_messages::ActionWithPos{{OnlineActionType::ToCaiji, kThere}});
    OnlineManager::Announce(player_messages::ActionWithCook{{OnlineActionType::ToCook, kThere, Wuping::BadPiyi}});
    OnlineManager::Announce(player_messages::FaceRight{true});
    OnlineManager::Announce(player_messages::IntoWater{true});
    OnlineManager::Announce(player_messages::ChangeHandFire{false});
    OnlineManager::Announce(player_messages::HandThing{{4, true}});
    OnlineManager::Announce(player_messages::DefaultTool{{300, Wuping::WolfPiyi}});
    OnlineManager::Announce(player_messages::Clothes{clothes});
    OnlineManager::Announce(player_messages::EnumDo{OnlineDo::DouliPutDown});
    OnlineManager::Announce(player_messages::ThrowThing{2, 1.5f, -2.25f, OnlineConstants::kHost});
    PeerTest::Say(Marker());
    Keep();

    // The partner says the same of himself, and asks for his character.
    const auto say = [&](std::string_view call, const std::function<void(WireWriter&)>& write) {
        Say(partnerObject, call, write);
    };
    say("WantLoadPlayer2ServerRpc", [](WireWriter& out) { out.PackedInt(kPartnerAccount), out.Text("4e6f7261"); });
    say("MainPositionMoveServerRpc", [](WireWriter& out) { out.Vector(kThere), out.Float(3.5f); });
    say("ActionTypeServerRpc", [](WireWriter& out) { out.Enum(OnlineActionType::ToRun); });
    say("ActionTypeWithWupingServerRpc",
        [](WireWriter& out) { out.Enum(OnlineActionType::ToEat), out.Enum(Wuping::WolfPiyi); });
    say("ActionTypeWithPosServerRpc", [](WireWriter& out) { out.Enum(OnlineActionType::ToSit), out.Vector(kThere); });
    say("ActionTypeWithCookServerRpc",
        [](WireWriter& out) { out.Enum(OnlineActionType::ToCook), out.Vector(kThere), out.Enum(Wuping::BadPiyi); });
    say("FaceRightServerRpc", [](WireWriter& out) { out.Bool(false); });
    say("IntoWaterServerRpc", [](WireWriter& out) { out.Bool(true); });
    say("ChangeHandFireServerRpc", [](WireWriter& out) { out.Bool(true); });
    say("HandThingServerRpc", [](WireWriter& out) { out.PackedInt(5), out.Bool(false); });
    say("DefaultToolIdServerRpc", [](WireWriter& out) { out.PackedInt(-7), out.Enum(Wuping::BadPiyi); });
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
    for (const auto& [kind, digest] : expected) EXPECT_EQ(Digest(recorded[kind]), digest) << kind;
}

}  // namespace

namespace {

// The messages of the whole game: commands, talk, a revival and the search for a thing, byte for byte.
TEST_F(WireRecordTest, TheGamesMessagesKeepTheirBytesOnTheWire) {
    Say(partnerObject, "WantLoadPlayer2ServerRpc",
        [](WireWriter& out) { out.PackedInt(kPartnerAccount), out.Text("4e"); });
    OnlineOtherManager& own = *OnlineOtherManager::instance;
    own.MainToPlayer2CommandToServer("DamageTheClothesByDay");
    own.SpeakTalkToServer(2, -1);
    own.HelpPlayer2RelifeToServer(10.5f, 20, 30.25f, true);
    PeerTest::Say(Marker());
    Keep();
    Say(gameObject, "MainToPlayer2CommandServerRpc", [](WireWriter& out) { out.Text("Player2Die"), out.PackedInt(2); });
    Say(gameObject, "OnlineTalkServerRpc",
        [](WireWriter& out) { out.PackedInt(1), out.PackedInt(0), out.PackedInt(2); });
    Say(gameObject, "Player2ToMainCommandServerRpc", [](WireWriter& out) { out.Text("GetHideTaskEnd"); });
    for (const Wuping kind : {Wuping::FireWood, Wuping::Digua}) {
        Say(gameObject, "LookWhereWupingServerRpc", [&](WireWriter& out) {
            out.Enum(kind), out.Vector({-11, 0, -17});
        });
    }

    const std::map<std::string, std::string> expected = {};
    for (const auto& [kind, digest] : Digests(expected)) EXPECT_EQ(digest, expected.at(kind)) << kind;
}

}  // namespace
