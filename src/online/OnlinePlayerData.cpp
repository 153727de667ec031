#include "online/OnlinePlayerData.h"

#include <nlohmann/json.hpp>

#include "core/GameData.h"
#include "core/LangKey.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/records/OnlinePlayer2Info.h"
#include "core/tables/OnlineRoles.h"
#include "engine/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "hud/GMManager.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookImageFollowManager.h"
#include "hud/LookImageManager.h"
#include "hud/LookTextManager.h"
#include "level/CameraMove.h"
#include "level/DituManager.h"
#include "level/LevelRules.h"
#include "level/MapManager.h"
#include "level/PlaceManager.h"
#include "online/OnlineBoardManager.h"
#include "online/OnlineManager.h"
#include "online/OnlineOtherData.h"
#include "online/OnlineOtherManager.h"
#include "persistence/SqliteUtil.h"
#include "player/PeoplePlayer.h"
#include "player/controls/MoveControl.h"
#include "player/inventory/HandWupingManager.h"
#include "player/skills/SkillManager.h"
#include "player/vitals/TinengChangeManager.h"
#include "world_objects/camp/StoreWupingManager.h"

using engine::net::WireReader;
using engine::net::WireWriter;
using Action = OnlineActionType;

namespace {

constexpr float kMovedEnough = 0.1f;
constexpr int kWolfCoatDays = 22;
constexpr std::string_view kNewVitalStats = "1000,600,1500,100";

namespace id {
constexpr std::uint32_t MainPositionMoveServerRpc = 1601913708, MainPositionMoveClientRpc = 1538106581;
constexpr std::uint32_t ActionTypeServerRpc = 3198697730, ActionTypeClientRpc = 2714362840;
constexpr std::uint32_t ActionTypeWithWupingServerRpc = 3244342818, ActionTypeWithWupingClientRpc = 2361443953;
constexpr std::uint32_t ActionTypeWithPosServerRpc = 4060744424, ActionTypeWithPosClientRpc = 3701900708;
constexpr std::uint32_t ActionTypeWithCookServerRpc = 2909262588, ActionTypeWithCookClientRpc = 693643690;
constexpr std::uint32_t FaceRightServerRpc = 1064670979, FaceRightClientRpc = 959264227;
constexpr std::uint32_t IntoWaterServerRpc = 475393088, IntoWaterClientRpc = 123318939;
constexpr std::uint32_t ChangeHandFireServerRpc = 1590495784, ChangeHandFireClientRpc = 2486229341;
constexpr std::uint32_t HandThingServerRpc = 1606589350, HandThingClientRpc = 1498165294;
constexpr std::uint32_t DefaultToolIdServerRpc = 503612311, DefaultToolIdClientRpc = 1896600285;
constexpr std::uint32_t ClothesServerRpc = 4048964170, ClothesClientRpc = 3321994584;
constexpr std::uint32_t EnumDoServerRpc = 969381615, EnumDoClientRpc = 3926981022;
constexpr std::uint32_t ThrowThingToServerRpc = 2586982647, ThrowThingToClientRpc = 2099758766;
constexpr std::uint32_t WantLoadPlayer2ServerRpc = 2366250570;
constexpr std::uint32_t LoadPlayer2OtherDataClientRpc = 1779350967;
constexpr std::uint32_t LoadPlayer2DataClientRpc = 432564817;
}  // namespace id

void WriteClothes(WireWriter& out, const OnlineClothes& clothes) {
    out.Int32(clothes.yupi);
    out.Int32(clothes.piyi);
    out.Enum(clothes.piyiWuping);
    out.Int32(clothes.shipin);
    out.Int32(clothes.hutui);
    out.Int32(clothes.shoe);
    out.Int32(clothes.douli);
}

OnlineClothes ReadClothes(WireReader& in) {
    OnlineClothes clothes;
    clothes.yupi = in.Int32();
    clothes.piyi = in.Int32();
    clothes.piyiWuping = in.Enum<Wuping>();
    clothes.shipin = in.Int32();
    clothes.hutui = in.Int32();
    clothes.shoe = in.Int32();
    clothes.douli = in.Int32();
    return clothes;
}

/// The clothes of a kept character; none when the text is not such a record.
std::optional<OnlineClothes> ClothesFromJson(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto field = [&](const char* name) -> std::optional<int> {
        const auto value = json.find(name);
        if (value == json.end() || !value->is_number_integer()) return std::nullopt;
        return value->get<int>();
    };
    OnlineClothes clothes;
    const auto coat = field("piyiWuping");
    const std::optional<Wuping> coatKind = coat ? engine::EnumFromNumber<Wuping>(*coat) : std::nullopt;
    if (!coatKind) return std::nullopt;
    clothes.piyiWuping = *coatKind;
    for (auto [name, days] : {std::pair{"yupi", &clothes.yupi},
                              {"piyi", &clothes.piyi},
                              {"shipin", &clothes.shipin},
                              {"hutui", &clothes.hutui},
                              {"shoe", &clothes.shoe},
                              {"douli", &clothes.douli}}) {
        const auto value = field(name);
        if (!value) return std::nullopt;
        *days = *value;
    }
    return clothes;
}

OnlinePlayerData& Data(Networked& target) {
    return static_cast<OnlinePlayerData&>(target);
}

void Mirror(const std::function<void(OnlineManager&)>& apply) {
    if (OnlineManager::instance) apply(*OnlineManager::instance);
}

}  // namespace

// Each pair: the host's part of the request, which relays it, and the partner's part of the broadcast. The owner of
// the instance hears its own broadcast too, and drops it.
struct OnlinePlayerData::Handlers {
    static bool MainPositionServer(Networked& target, WireReader& in, const CallContext&) {
        const engine::Vec3 pos = in.Vector();
        const float speed = in.Float();
        if (!in.Done()) return false;
        Data(target).MainPosition = pos;
        WireWriter out;
        out.Vector(pos);
        out.Float(speed);
        OnlineNetwork::Get().Broadcast(target, id::MainPositionMoveClientRpc, out);
        return true;
    }
    static bool MainPositionClient(Networked& target, WireReader& in, const CallContext&) {
        const engine::Vec3 pos = in.Vector();
        const float speed = in.Float();
        if (!in.Done()) return false;
        if (target.IsOwned()) return true;
        Data(target).MainPosition = pos;
        Mirror([&](OnlineManager& online) {
            online.SetOnlinePosotion(pos);
            online.SetOnlineSpeed(speed);
        });
        return true;
    }

    static bool ActionServer(Networked& target, WireReader& in, const CallContext&) {
        const Action value = in.Enum<Action>();
        if (!in.Done()) return false;
        WireWriter out;
        out.Enum(value);
        OnlineNetwork::Get().Broadcast(target, id::ActionTypeClientRpc, out);
        return true;
    }
    static bool ActionClient(Networked& target, WireReader& in, const CallContext&) {
        const Action value = in.Enum<Action>();
        if (!in.Done()) return false;
        if (!target.IsOwned()) Mirror([&](OnlineManager& online) { online.SetActionTypeServerToNpc(value); });
        return true;
    }

    static bool ActionWithWupingServer(Networked& target, WireReader& in, const CallContext&) {
        const Action action = in.Enum<Action>();
        const Wuping item = in.Enum<Wuping>();
        if (!in.Done()) return false;
        WireWriter out;
        out.Enum(action);
        out.Enum(item);
        OnlineNetwork::Get().Broadcast(target, id::ActionTypeWithWupingClientRpc, out);
        return true;
    }
    static bool ActionWithWupingClient(Networked& target, WireReader& in, const CallContext&) {
        const Action action = in.Enum<Action>();
        const Wuping item = in.Enum<Wuping>();
        if (!in.Done()) return false;
        if (!target.IsOwned()) {
            Mirror([&](OnlineManager& online) { online.SetActionTypeWithWupingServerToNpc({action, item}); });
        }
        return true;
    }

    static bool ActionWithPosServer(Networked& target, WireReader& in, const CallContext&) {
        const Action action = in.Enum<Action>();
        const engine::Vec3 pos = in.Vector();
        if (!in.Done()) return false;
        Data(target).MainPosition = pos;
        WireWriter out;
        out.Enum(action);
        out.Vector(pos);
        OnlineNetwork::Get().Broadcast(target, id::ActionTypeWithPosClientRpc, out);
        return true;
    }
    static bool ActionWithPosClient(Networked& target, WireReader& in, const CallContext&) {
        const Action action = in.Enum<Action>();
        const engine::Vec3 pos = in.Vector();
        if (!in.Done()) return false;
        if (!target.IsOwned()) {
            Mirror([&](OnlineManager& online) { online.SetActionTypeWithPosServerToNpc({action, pos}); });
        }
        return true;
    }

    static bool ActionWithCookServer(Networked& target, WireReader& in, const CallContext&) {
        const Action action = in.Enum<Action>();
        const engine::Vec3 pos = in.Vector();
        const Wuping food = in.Enum<Wuping>();
        if (!in.Done()) return false;
        Data(target).MainPosition = pos;
        WireWriter out;
        out.Enum(action);
        out.Vector(pos);
        out.Enum(food);
        OnlineNetwork::Get().Broadcast(target, id::ActionTypeWithCookClientRpc, out);
        return true;
    }
    static bool ActionWithCookClient(Networked& target, WireReader& in, const CallContext&) {
        const Action action = in.Enum<Action>();
        const engine::Vec3 pos = in.Vector();
        const Wuping food = in.Enum<Wuping>();
        if (!in.Done()) return false;
        if (!target.IsOwned()) {
            Mirror([&](OnlineManager& online) { online.SetActionTypeWithCookServerToNpc({action, pos, food}); });
        }
        return true;
    }

    /// A request of one flag, relayed as it is.
    template <std::uint32_t broadcast>
    static bool FlagServer(Networked& target, WireReader& in, const CallContext&) {
        const bool flag = in.Bool();
        if (!in.Done()) return false;
        WireWriter out;
        out.Bool(flag);
        OnlineNetwork::Get().Broadcast(target, broadcast, out);
        return true;
    }
    template <void (OnlineManager::*mirror)(bool)>
    static bool FlagClient(Networked& target, WireReader& in, const CallContext&) {
        const bool flag = in.Bool();
        if (!in.Done()) return false;
        if (!target.IsOwned()) Mirror([&](OnlineManager& online) { (online.*mirror)(flag); });
        return true;
    }

    static bool HandServer(Networked& target, WireReader& in, const CallContext&) {
        const int hand = in.PackedInt();
        const bool burning = in.Bool();
        if (!in.Done()) return false;
        Data(target).HandThingId = {hand, burning};
        OnlineNetwork::Get().Replicate(target);
        WireWriter out;
        out.PackedInt(hand);
        out.Bool(burning);
        OnlineNetwork::Get().Broadcast(target, id::HandThingClientRpc, out);
        return true;
    }
    static bool HandClient(Networked& target, WireReader& in, const CallContext&) {
        const int hand = in.PackedInt();
        const bool burning = in.Bool();
        if (!in.Done()) return false;
        if (!target.IsOwned()) Mirror([&](OnlineManager& online) { online.SetHandThingServerToNpc({hand, burning}); });
        return true;
    }

    static bool ToolServer(Networked& target, WireReader& in, const CallContext&) {
        const int tool = in.PackedInt();
        const Wuping item = in.Enum<Wuping>();
        if (!in.Done()) return false;
        WireWriter out;
        out.PackedInt(tool);
        out.Enum(item);
        OnlineNetwork::Get().Broadcast(target, id::DefaultToolIdClientRpc, out);
        return true;
    }
    static bool ToolClient(Networked& target, WireReader& in, const CallContext&) {
        const int tool = in.PackedInt();
        const Wuping item = in.Enum<Wuping>();
        if (!in.Done()) return false;
        if (!target.IsOwned()) Mirror([&](OnlineManager& online) { online.SetDefaultToolServerToNpc({tool, item}); });
        return true;
    }

    /// The seven clothes values travel as separate arguments, bit-packed but for the coat's kind.
    static OnlineClothes ReadClothesArguments(WireReader& in) {
        OnlineClothes clothes;
        clothes.yupi = in.PackedInt();
        clothes.piyi = in.PackedInt();
        clothes.piyiWuping = in.Enum<Wuping>();
        clothes.shipin = in.PackedInt();
        clothes.hutui = in.PackedInt();
        clothes.shoe = in.PackedInt();
        clothes.douli = in.PackedInt();
        return clothes;
    }
    static void WriteClothesArguments(WireWriter& out, const OnlineClothes& clothes) {
        out.PackedInt(clothes.yupi);
        out.PackedInt(clothes.piyi);
        out.Enum(clothes.piyiWuping);
        out.PackedInt(clothes.shipin);
        out.PackedInt(clothes.hutui);
        out.PackedInt(clothes.shoe);
        out.PackedInt(clothes.douli);
    }
    static bool ClothesServer(Networked& target, WireReader& in, const CallContext&) {
        const OnlineClothes clothes = ReadClothesArguments(in);
        if (!in.Done()) return false;
        Data(target).Clothes = clothes;
        OnlineNetwork::Get().Replicate(target);
        WireWriter out;
        WriteClothesArguments(out, clothes);
        OnlineNetwork::Get().Broadcast(target, id::ClothesClientRpc, out);
        return true;
    }
    static bool ClothesClient(Networked& target, WireReader& in, const CallContext&) {
        const OnlineClothes clothes = ReadClothesArguments(in);
        if (!in.Done()) return false;
        if (!target.IsOwned()) Mirror([&](OnlineManager& online) { online.SetClothesServerToNpc(clothes); });
        return true;
    }

    static bool DeedServer(Networked& target, WireReader& in, const CallContext&) {
        const OnlineDo deed = in.Enum<OnlineDo>();
        if (!in.Done()) return false;
        WireWriter out;
        out.Enum(deed);
        OnlineNetwork::Get().Broadcast(target, id::EnumDoClientRpc, out);
        return true;
    }
    static bool DeedClient(Networked& target, WireReader& in, const CallContext&) {
        const OnlineDo deed = in.Enum<OnlineDo>();
        if (!in.Done()) return false;
        if (!target.IsOwned()) Mirror([&](OnlineManager& online) { online.SetEnumDoServerToNpc(deed); });
        return true;
    }

    static bool ThrowServer(Networked& target, WireReader& in, const CallContext& context) {
        const int type = in.PackedInt();
        const float x = in.Float();
        const float y = in.Float();
        const int onlineType = in.PackedInt();
        if (!in.Done()) return false;
        // The partner throws only as the second player.
        if (context.sender != engine::net::kHostPeer && onlineType != OnlineConstants::kSecondPlayer) return false;
        WireWriter out;
        out.PackedInt(type);
        out.Float(x);
        out.Float(y);
        out.PackedInt(onlineType);
        OnlineNetwork::Get().Broadcast(target, id::ThrowThingToClientRpc, out);
        return true;
    }
    static bool ThrowClient(Networked&, WireReader& in, const CallContext&) {
        const int type = in.PackedInt();
        const float x = in.Float();
        const float y = in.Float();
        const int onlineType = in.PackedInt();
        if (!in.Done()) return false;
        if (onlineType != OnlineConstants::OnlineType) {
            Mirror([&](OnlineManager& online) { online.ThrowSomeThingToNpc(type, x, y); });
        }
        return true;
    }

    static bool WantLoadPlayer2(Networked& target, WireReader& in, const CallContext& context) {
        const int uid = in.PackedInt();
        const std::optional<std::string> nickName = in.Text();
        if (!in.Done()) return false;
        // The partner loads its own character only, and once a connection: each answer makes an avatar.
        const auto& link = OnlineNetwork::Get().link;
        if (context.sender == engine::net::kHostPeer || uid != link.PartnerHello().accountId) return false;
        if (nickName && nickName->size() > kMaxNickName) return false;
        if (std::exchange(Data(target).answeredPartner, true)) return true;
        Data(target).AnswerPartner(uid, nickName);
        return true;
    }

    static bool StoreCapacity(Networked&, WireReader& in, const CallContext&) {
        const int storeNum = in.PackedInt();
        if (!in.Done() || storeNum < 0) return false;
        if (OnlineConstants::IsSecondPlayer() && StoreWupingManager::instance) {
            StoreWupingManager::instance->storeMax = storeNum;
        }
        return true;
    }

    static bool CharacterData(Networked& target, WireReader& in, const CallContext&) {
        const int roleType = in.PackedInt();
        const OnlineClothes cloth = ReadClothes(in);
        const std::optional<std::string> tools = in.Text();
        const std::optional<std::string> health = in.Text();
        const std::optional<std::string> hand = in.Text();
        const engine::Vec3 birthPos = in.Vector();
        const int uid = in.PackedInt();
        const std::optional<std::string> nickName = in.Text();
        const int mainInWater = in.PackedInt();
        if (!in.Done()) return false;
        if (!Bounded(tools) || !Bounded(health) || !Bounded(hand) || (nickName && nickName->size() > kMaxNickName)) {
            return false;
        }
        OnlinePlayerData& data = Data(target);
        if (OnlineConstants::IsSecondPlayer() && OnlineManager::instance)
            OnlineManager::instance->npcNickName = nickName;
        data.CharacterArrives(roleType, cloth, tools.value_or(""), health.value_or(""), hand.value_or(""), birthPos,
                              uid, mainInWater);
        return true;
    }

    static bool Bounded(const std::optional<std::string>& text) {
        return !text || text->size() <= OnlinePlayer2Info::kMaxText;
    }

    /// An account's name, in hexadecimal: at most 32 characters of at most 4 bytes each.
    static constexpr std::size_t kMaxNickName = 32 * 4 * 2;
};

void OnlinePlayerData::AddCalls() {
    using H = Handlers;
    static constexpr OnlineNetwork::Call calls[] = {
        {"MainPositionMoveServerRpc", id::MainPositionMoveServerRpc, true, H::MainPositionServer},
        {"MainPositionMoveClientRpc", id::MainPositionMoveClientRpc, false, H::MainPositionClient},
        {"ActionTypeServerRpc", id::ActionTypeServerRpc, true, H::ActionServer},
        {"ActionTypeClientRpc", id::ActionTypeClientRpc, false, H::ActionClient},
        {"ActionTypeWithWupingServerRpc", id::ActionTypeWithWupingServerRpc, true, H::ActionWithWupingServer},
        {"ActionTypeWithWupingClientRpc", id::ActionTypeWithWupingClientRpc, false, H::ActionWithWupingClient},
        {"ActionTypeWithPosServerRpc", id::ActionTypeWithPosServerRpc, true, H::ActionWithPosServer},
        {"ActionTypeWithPosClientRpc", id::ActionTypeWithPosClientRpc, false, H::ActionWithPosClient},
        {"ActionTypeWithCookServerRpc", id::ActionTypeWithCookServerRpc, true, H::ActionWithCookServer},
        {"ActionTypeWithCookClientRpc", id::ActionTypeWithCookClientRpc, false, H::ActionWithCookClient},
        {"FaceRightServerRpc", id::FaceRightServerRpc, true, H::FlagServer<id::FaceRightClientRpc>},
        {"FaceRightClientRpc", id::FaceRightClientRpc, false, H::FlagClient<&OnlineManager::SetFaceRightServerToNpc>},
        {"IntoWaterServerRpc", id::IntoWaterServerRpc, true, H::FlagServer<id::IntoWaterClientRpc>},
        {"IntoWaterClientRpc", id::IntoWaterClientRpc, false, H::FlagClient<&OnlineManager::SetIntoWaterServerToNpc>},
        {"ChangeHandFireServerRpc", id::ChangeHandFireServerRpc, true, H::FlagServer<id::ChangeHandFireClientRpc>},
        {"ChangeHandFireClientRpc", id::ChangeHandFireClientRpc, false,
         H::FlagClient<&OnlineManager::SetOnlineNpcChangeFire>},
        {"HandThingServerRpc", id::HandThingServerRpc, true, H::HandServer},
        {"HandThingClientRpc", id::HandThingClientRpc, false, H::HandClient},
        {"DefaultToolIdServerRpc", id::DefaultToolIdServerRpc, true, H::ToolServer},
        {"DefaultToolIdClientRpc", id::DefaultToolIdClientRpc, false, H::ToolClient},
        {"ClothesServerRpc", id::ClothesServerRpc, true, H::ClothesServer},
        {"ClothesClientRpc", id::ClothesClientRpc, false, H::ClothesClient},
        {"EnumDoServerRpc", id::EnumDoServerRpc, true, H::DeedServer},
        {"EnumDoClientRpc", id::EnumDoClientRpc, false, H::DeedClient},
        {"ThrowThingToServerRpc", id::ThrowThingToServerRpc, true, H::ThrowServer},
        {"ThrowThingToClientRpc", id::ThrowThingToClientRpc, false, H::ThrowClient},
        {"WantLoadPlayer2ServerRpc", id::WantLoadPlayer2ServerRpc, true, H::WantLoadPlayer2},
        {"LoadPlayer2OtherDataClientRpc", id::LoadPlayer2OtherDataClientRpc, false, H::StoreCapacity},
        {"LoadPlayer2DataClientRpc", id::LoadPlayer2DataClientRpc, false, H::CharacterData},
    };
    OnlineNetwork::AddCalls(calls);
}

void OnlinePlayerData::WriteValues(WireWriter& values) const {
    values.Vector(MainPosition);
    values.Int32(HandThingId.handId);
    values.Bool(HandThingId.handFire);
    WriteClothes(values, Clothes);
}

bool OnlinePlayerData::ReadValues(WireReader& values) {
    const engine::Vec3 position = values.Vector();
    const OnlineHand hand{values.Int32(), values.Bool()};
    const OnlineClothes clothes = ReadClothes(values);
    if (values.Failed()) return false;
    MainPosition = position;
    HandThingId = hand;
    Clothes = clothes;
    return true;
}

void OnlinePlayerData::OnNetworkSpawn() {
    OnlineNetwork& network = OnlineNetwork::Get();
    if (network.IsHost() && IsOwned()) {
        network.Spawn(NetworkedKind::Wuping, engine::net::kHostPeer);
        auto* other = static_cast<OnlineOtherData*>(network.Spawn(NetworkedKind::Other, engine::net::kHostPeer));
        if (PeoplePlayer::instance) {
            myPlayer = PeoplePlayer::instance;
            MainPosition = myPlayer->Position();
            HandThingId = {static_cast<int>(myPlayer->ToolInHand()), myPlayer->IsHuobaInHand()};
            Clothes = myPlayer->GetClothesData();
        }
        if (other && OnlineBoardManager::instance) other->SetFirstPosition(OnlineBoardManager::instance->firstComePos);
    }
    if (IsOwned() && OnlineManager::instance)
        OnlineManager::instance->onlinePlayerData = engine::Ref<OnlinePlayerData>(GetHandle());
    if (network.IsHost() && !IsOwned()) {
        // The partner is in: nobody else is admitted while the game lasts.
        network.link.Expect(std::nullopt);
    }
    if (network.IsClient() && !IsOwned() && PeoplePlayer::instance && OnlineManager::instance) {
        // The level's own character is the host's.
        PeoplePlayer& host = *PeoplePlayer::instance;
        host.SetThePeopleNpc(MainPosition, 0);
        OnlineManager::instance->npcPlayer = engine::Ref<PeoplePlayer>(host.GetHandle());
        OnlineManager::instance->SetHandThingServerToNpc(HandThingId);
        OnlineManager::instance->SetClothesServerToNpc(Clothes);
    }
}

void OnlinePlayerData::OnNetworkDespawn() {
    OnlineNetwork& network = OnlineNetwork::Get();
    const bool quitting = engine::Scenes::IsLoading();
    if (OnlineConstants::IsHost() && !IsOwned()) {
        if (OnlineManager::instance) OnlineManager::instance->DestroyNpcPlayer();
        if (OnlineBoardManager::instance) OnlineBoardManager::instance->ShutDownOnline();
        network.ShutdownSoon();
        if (GMManager::instance && !quitting) {
            GMManager::instance->ShowText(LangUtil::GetValue(LangKey::YourFriendQuitGame), 3);
        }
    } else if (OnlineConstants::IsSecondPlayer() && IsOwned()) {
        network.ShutdownSoon();
        if (GMManager::instance && !quitting) {
            GMManager::instance->ShowText(LangUtil::GetValue(LangKey::YourFriendQuitGameAndForceQuit), 3);
        }
        if (OnlineBoardManager::instance) OnlineBoardManager::instance->MustQuitForPlayer2();
    }
    if (OnlineManager::instance && OnlineManager::instance->onlinePlayerData.Get() == this) {
        OnlineManager::instance->onlinePlayerData = {};
    }
}

float OnlinePlayerData::SyncInterval(float distance, bool throughRelay) {
    if (distance > 100) return 10;
    if (distance > 30) return distance / 10;
    if (distance > 15) return distance / 15;
    return throughRelay ? 1 : 0.1f;
}

void OnlinePlayerData::OnFrame() {
    if (!IsOwned() || !myPlayer || posSyncTime <= 0) return;
    posSyncTime -= engine::Time::Delta();
    if (posSyncTime > 0) return;
    const engine::Vec3 position = myPlayer->Position();
    if (engine::Distance(MainPosition, position) > kMovedEnough) {
        MainPositionMoveServerRpc(position, myPlayer->WalkingSpeed());
    }
    if (OnlineManager::instance && OnlineManager::instance->npcPlayer) {
        posSyncTimeValue = SyncInterval(engine::Distance(position, OnlineManager::instance->npcPlayer->Position()),
                                        OnlineConstants::UseRelay);
    }
    posSyncTime = posSyncTimeValue;
}

void OnlinePlayerData::Announce(std::uint32_t callId, const WireWriter& arguments) {
    OnlineNetwork::Get().Request(*this, callId, arguments);
}

void OnlinePlayerData::MainPositionMoveServerRpc(engine::Vec3 pos, float speed) {
    WireWriter out;
    out.Vector(pos);
    out.Float(speed);
    // The second player's copy follows the host's, once it has heard back; its own check is against what it sent.
    if (!OnlineNetwork::Get().IsHost()) MainPosition = pos;
    Announce(id::MainPositionMoveServerRpc, out);
}

void OnlinePlayerData::ActionTypeServerRpc(OnlineActionType value) {
    WireWriter out;
    out.Enum(value);
    Announce(id::ActionTypeServerRpc, out);
}

void OnlinePlayerData::ActionTypeWithWupingServerRpc(OnlineActionType action, Wuping item) {
    WireWriter out;
    out.Enum(action);
    out.Enum(item);
    Announce(id::ActionTypeWithWupingServerRpc, out);
}

void OnlinePlayerData::ActionTypeWithPosServerRpc(OnlineActionType action, engine::Vec3 pos) {
    WireWriter out;
    out.Enum(action);
    out.Vector(pos);
    Announce(id::ActionTypeWithPosServerRpc, out);
}

void OnlinePlayerData::ActionTypeWithCookServerRpc(OnlineActionType action, engine::Vec3 pos, Wuping food) {
    WireWriter out;
    out.Enum(action);
    out.Vector(pos);
    out.Enum(food);
    Announce(id::ActionTypeWithCookServerRpc, out);
}

void OnlinePlayerData::FaceRightServerRpc(bool right) {
    WireWriter out;
    out.Bool(right);
    Announce(id::FaceRightServerRpc, out);
}

void OnlinePlayerData::IntoWaterServerRpc(bool into) {
    WireWriter out;
    out.Bool(into);
    Announce(id::IntoWaterServerRpc, out);
}

void OnlinePlayerData::ChangeHandFireServerRpc(bool isBig) {
    WireWriter out;
    out.Bool(isBig);
    Announce(id::ChangeHandFireServerRpc, out);
}

void OnlinePlayerData::HandThingServerRpc(int hand, bool burning) {
    WireWriter out;
    out.PackedInt(hand);
    out.Bool(burning);
    Announce(id::HandThingServerRpc, out);
}

void OnlinePlayerData::DefaultToolIdServerRpc(int toolId, Wuping item) {
    WireWriter out;
    out.PackedInt(toolId);
    out.Enum(item);
    Announce(id::DefaultToolIdServerRpc, out);
}

void OnlinePlayerData::ClothesServerRpc(const OnlineClothes& clothes) {
    WireWriter out;
    Handlers::WriteClothesArguments(out, clothes);
    Announce(id::ClothesServerRpc, out);
}

void OnlinePlayerData::EnumDoServerRpc(OnlineDo deed) {
    WireWriter out;
    out.Enum(deed);
    Announce(id::EnumDoServerRpc, out);
}

void OnlinePlayerData::ThrowThingToServerRpc(int throwType, float xPower, float yPower, int onlineType) {
    WireWriter out;
    out.PackedInt(throwType);
    out.Float(xPower);
    out.Float(yPower);
    out.PackedInt(onlineType);
    Announce(id::ThrowThingToServerRpc, out);
}

void OnlinePlayerData::WantLoadPlayer2ServerRpc(int uid, std::optional<std::string_view> nickName) {
    WireWriter out;
    out.PackedInt(uid);
    out.Text(nickName);
    Announce(id::WantLoadPlayer2ServerRpc, out);
}

void OnlinePlayerData::AnswerPartner(int uid, std::optional<std::string> nickName) {
    OnlineNetwork& network = OnlineNetwork::Get();
    if (StoreWupingManager::instance) {
        WireWriter capacity;
        capacity.PackedInt(StoreWupingManager::instance->storeMax);
        network.Broadcast(*this, id::LoadPlayer2OtherDataClientRpc, capacity);
    }
    if (OnlineManager::instance) OnlineManager::instance->npcNickName = nickName;
    if (OnlineBoardManager::instance) OnlineBoardManager::instance->SetConnectOk(uid);
    const std::optional<std::string> hostName =
        GameData::accountInfo ? std::optional(GameData::accountInfo->nickName) : std::nullopt;
    int mainInWater = 0;
    if (const PeoplePlayer* host = PeoplePlayer::instance.Get()) {
        // Swimming is in the open sea; on a boat he does not swim.
        if (host->IsSwimming()) {
            mainInWater = 2;
        } else if (host->IsInWater()) {
            mainInWater = 1;
        }
    }

    OnlinePlayer2Info character;
    OnlineClothes clothes{.piyiWuping = Wuping::BadPiyi};
    const OnlinePlayer2Info* kept =
        PlaceManager::instance ? PlaceManager::instance->KeptPartnerCharacter(uid) : nullptr;
    std::optional<OnlinePlayer2Info> stored;
    if (!kept) stored = SqliteUtil::GetPlayer2Info(GameData::gameLevel, uid);
    if (kept || stored) {
        character = kept ? *kept : *stored;
        clothes = ClothesFromJson(character.clothesData).value_or(clothes);
    } else {
        character.roleType = engine::Random::Range(0, static_cast<int>(Constants::onlineRole.size()));
        if (const auto fur = Level::Rules().startFur) clothes = {.piyi = kWolfCoatDays, .piyiWuping = *fur};
        character.healthData = kNewVitalStats;
        const auto* other = OnlineOtherData::instance.Get();
        character.pos = other ? other->FirstPosition() : engine::Vec3{0};
    }

    WireWriter out;
    out.PackedInt(character.roleType);
    WriteClothes(out, clothes);
    out.Text(character.toolData);
    out.Text(character.healthData);
    out.Text(character.handWupingData);
    out.Vector(character.pos);
    out.PackedInt(uid);
    out.Text(hostName);
    out.PackedInt(mainInWater);
    network.Broadcast(*this, id::LoadPlayer2DataClientRpc, out);
    if (!kept && engine::Time::Scale() == 0 && OnlineOtherManager::instance) {
        OnlineOtherManager::instance->MainToPlayer2CommandToServer("StopGame");
    }
}

void OnlinePlayerData::CharacterArrives(int roleType, const OnlineClothes& cloth, std::string_view tools,
                                        std::string_view health, std::string_view hand, engine::Vec3 birthPos, int uid,
                                        int mainInWater) {
    // A negative or unknown role is the first one.
    const int role = Constants::IsOnlineRole(roleType) ? roleType : 0;
    OnlineManager* online = OnlineManager::instance.Get();
    if (!online || !PeoplePlayer::instance) return;
    const engine::Ref<PeoplePlayer> body =
        engine::InstantiateAt(Constants::OnlineRoleBody(role), birthPos)->Get<PeoplePlayer>();
    if (!OnlineConstants::IsSecondPlayer()) {
        online->npcPlayer = body;
        body->SetThePeopleNpc(birthPos, uid);
        body->SetClothesServerToNpc(cloth);
        if (MapManager::instance) MapManager::instance->OpenNpcHead(role);
        if (SkillManager::instance) SkillManager::instance->PlayFriendComeSound(role);
        return;
    }

    // The second player: the level's own character is the host's avatar, and this one is his own.
    if (mainInWater == 1) online->SetIntoWaterServerToNpc(true);
    if (mainInWater == 2) online->SetActionTypeServerToNpc(OnlineActionType::ToSwim);
    PeoplePlayer::instance = body;
    myPlayer = body;
    body->SetClothesServerToNpc(cloth);
    if (CameraMove::instance) CameraMove::instance->SetNpcPlayerCamera(body->Owner());
    if (MoveControl::instance) MoveControl::instance->SetNpcPlayerMove(body);
    if (PlaceManager::instance) PlaceManager::instance->SetOnlinePlayerPoint(body->Owner());
    if (MapManager::instance) MapManager::instance->SetOnlinePlayerPoint(body->Owner());
    if (DituManager::instance) DituManager::instance->SetOnlinePlayerPoint(body->Owner());
    if (GMManager::instance) GMManager::instance->SetMouse();
    // What is said, gained or felt shows over his head, not the host's.
    for (Mouth* mouth :
         std::initializer_list<Mouth*>{LookTextManager::instance.Get(), LookImageManager::instance.Get(),
                                       LookDetailNewManager::instance.Get(), LookImageFollowManager::instance.Get()}) {
        if (mouth) mouth->SetOnlineMousePoint(body->GetMousePoint());
    }
    if (TinengChangeManager::instance) TinengChangeManager::instance->SetOnlineMousePoint(body->GetHeadTopPoint());
    body->Owner().SetPosition(birthPos);
    if (!tools.empty()) PlaceManager::InitToolData(tools);
    if (!health.empty()) PlaceManager::InitHealthData(health);
    if (!hand.empty() && HandWupingManager::instance) HandWupingManager::instance->RestoreContents(hand);
    if (PlaceManager::instance) PlaceManager::instance->SetPartnerRole(role);
    if (SkillManager::instance) SkillManager::instance->roleType = role;
    if (MapManager::instance) MapManager::instance->OpenNpcHead(-1);
    body->ClothesAllInit();
}
