#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "core/records/OnlineClothes.h"
#include "core/records/OnlinePlayer2Info.h"
#include "online/Messages.h"
#include "online/OnlineManager.h"
#include "online/OnlinePlayerData.h"
#include "player/OnlineMessages.h"
#include "player/PeoplePlayer.h"

/// What one player's object carries: where he is and what he does, played on his avatar in the partner's game, and
/// the second player's character. Each is announced by its owner through OnlineManager::Announce (the survivor's own
/// through PeoplePlayer's), and a broadcast that the avatar plays calls one method of his Avatar.
namespace player_messages {

using engine::net::WireFields;

/// An account's name, in hexadecimal: at most 32 characters of at most 4 bytes each.
inline constexpr std::size_t kMaxNickName = 32 * 4 * 2;

/// On the partner's avatar, when there is one: the receiving part of a player's messages.
inline void OnAvatar(const std::function<void(Avatar&)>& apply) {
    if (OnlineManager::instance && OnlineManager::instance->npcPlayer)
        apply(OnlineManager::instance->npcPlayer->AsAvatar());
}

struct MainPositionMove {
    static constexpr const char* request = "MainPositionMoveServerRpc";
    static constexpr const char* broadcast = "MainPositionMoveClientRpc";
    static constexpr Heeds heeds = Heeds::Partner;
    engine::Vec3 pos{0};
    float speed = 0;  ///< The sender's walking speed.
    void Bind(WireFields& field) { field(pos), field(speed); }
    bool OnHost(OnlinePlayerData& part, const CallContext&) const { return part.MainPosition = pos, true; }
    void Apply(OnlinePlayerData& part) const {
        part.MainPosition = pos;
        OnAvatar([&](Avatar& avatar) {
            avatar.SetOnlinePosotion(pos);
            avatar.SetOnlineSpeed(speed);
        });
    }
};

struct ActionWithWuping : OnlineActionWithWuping {
    static constexpr const char* request = "ActionTypeWithWupingServerRpc";
    static constexpr const char* broadcast = "ActionTypeWithWupingClientRpc";
    static constexpr Heeds heeds = Heeds::Partner;
    void Apply(OnlinePlayerData&) const {
        OnAvatar([&](Avatar& avatar) { avatar.SetActionTypeWithWupingServerToNpc(*this); });
    }
};

struct ActionWithPos : OnlineActionWithPos {
    static constexpr const char* request = "ActionTypeWithPosServerRpc";
    static constexpr const char* broadcast = "ActionTypeWithPosClientRpc";
    static constexpr Heeds heeds = Heeds::Partner;
    bool OnHost(OnlinePlayerData& part, const CallContext&) const { return part.MainPosition = pos, true; }
    void Apply(OnlinePlayerData&) const {
        OnAvatar([&](Avatar& avatar) { avatar.SetActionTypeWithPosServerToNpc(*this); });
    }
};

struct ActionWithCook : OnlineActionWithCook {
    static constexpr const char* request = "ActionTypeWithCookServerRpc";
    static constexpr const char* broadcast = "ActionTypeWithCookClientRpc";
    static constexpr Heeds heeds = Heeds::Partner;
    bool OnHost(OnlinePlayerData& part, const CallContext&) const { return part.MainPosition = pos, true; }
    void Apply(OnlinePlayerData&) const {
        OnAvatar([&](Avatar& avatar) { avatar.SetActionTypeWithCookServerToNpc(*this); });
    }
};

/// One value of the player's, relayed as it is and set on his avatar.
template <class T, const char* Request, const char* Broadcast, void (Avatar::*Set)(T)>
struct OneValue {
    static constexpr const char* request = Request;
    static constexpr const char* broadcast = Broadcast;
    static constexpr Heeds heeds = Heeds::Partner;
    T value{};
    void Bind(WireFields& field) { field(value); }
    void Apply(OnlinePlayerData&) const {
        OnAvatar([&](Avatar& avatar) { (avatar.*Set)(value); });
    }
};
inline constexpr char kAction[] = "ActionTypeServerRpc", kActed[] = "ActionTypeClientRpc";
inline constexpr char kFaceRight[] = "FaceRightServerRpc", kFacedRight[] = "FaceRightClientRpc";
inline constexpr char kIntoWater[] = "IntoWaterServerRpc", kWentIntoWater[] = "IntoWaterClientRpc";
inline constexpr char kHandFire[] = "ChangeHandFireServerRpc", kHandFireChanged[] = "ChangeHandFireClientRpc";
inline constexpr char kEnumDo[] = "EnumDoServerRpc", kDone[] = "EnumDoClientRpc";
using Action = OneValue<OnlineActionType, kAction, kActed, &Avatar::SetActionTypeServerToNpc>;
using FaceRight = OneValue<bool, kFaceRight, kFacedRight, &Avatar::SetFaceRightServerToNpc>;
using IntoWater = OneValue<bool, kIntoWater, kWentIntoWater, &Avatar::SetIntoWaterServerToNpc>;
/// A big flame or a small one.
using ChangeHandFire = OneValue<bool, kHandFire, kHandFireChanged, &Avatar::SetOnlineNpcChangeFire>;
/// The rain hat put on or down.
using EnumDo = OneValue<OnlineDo, kEnumDo, kDone, &Avatar::SetEnumDoServerToNpc>;

/// Also the replicated hand, which a partner that joins later starts with.
struct HandThing : OnlineHand {
    static constexpr const char* request = "HandThingServerRpc";
    static constexpr const char* broadcast = "HandThingClientRpc";
    static constexpr Heeds heeds = Heeds::Partner;
    bool OnHost(OnlinePlayerData& part, const CallContext&) const {
        part.HandThingId = *this;
        OnlineNetwork::Get().Replicate(part);
        return true;
    }
    void Apply(OnlinePlayerData&) const {
        OnAvatar([&](Avatar& avatar) { avatar.SetHandThingServerToNpc(*this); });
    }
};

struct DefaultTool : OnlineDefaultTool {
    static constexpr const char* request = "DefaultToolIdServerRpc";
    static constexpr const char* broadcast = "DefaultToolIdClientRpc";
    static constexpr Heeds heeds = Heeds::Partner;
    void Apply(OnlinePlayerData&) const {
        OnAvatar([&](Avatar& avatar) { avatar.SetDefaultToolServerToNpc(*this); });
    }
};

/// The seven clothes values travel as separate arguments, bit-packed but for the coat's kind; also replicated.
struct Clothes {
    static constexpr const char* request = "ClothesServerRpc";
    static constexpr const char* broadcast = "ClothesClientRpc";
    static constexpr Heeds heeds = Heeds::Partner;
    OnlineClothes clothes;
    void Bind(WireFields& field) { field.Spread(clothes); }
    bool OnHost(OnlinePlayerData& part, const CallContext&) const {
        part.Clothes = clothes;
        OnlineNetwork::Get().Replicate(part);
        return true;
    }
    void Apply(OnlinePlayerData&) const {
        OnAvatar([&](Avatar& avatar) { avatar.SetClothesServerToNpc(clothes); });
    }
};

/// A throw that either player may make, seen in the other's game.
struct ThrowThing {
    static constexpr const char* request = "ThrowThingToServerRpc";
    static constexpr const char* broadcast = "ThrowThingToClientRpc";
    static constexpr Heeds heeds = Heeds::NotTheSender;
    int throwType = 0;
    float xPower = 0, yPower = 0;
    int onlineType = 0;
    void Bind(WireFields& field) { field(throwType), field(xPower), field(yPower), field(onlineType); }
    /// The partner throws only as the second player.
    bool OnHost(OnlinePlayerData&, const CallContext& context) const {
        return context.sender == engine::net::kHostPeer || onlineType == OnlineConstants::kSecondPlayer;
    }
    void Apply(OnlinePlayerData&) const {
        OnAvatar([&](Avatar& avatar) { avatar.OnlineNpcToThrow(throwType, xPower, yPower); });
    }
};

/// The second player asks for his own character; the host answers with StoreCapacity and Character.
struct WantLoadPlayer2 {
    static constexpr const char* request = "WantLoadPlayer2ServerRpc";
    static constexpr const char* broadcast = nullptr;
    int uid = 0;
    std::optional<std::string> nickName;
    void Bind(WireFields& field) { field(uid), field(nickName, kMaxNickName); }
    bool OnHost(OnlinePlayerData& part, const CallContext& context) const {
        // The partner loads its own character only.
        const auto& link = OnlineNetwork::Get().link;
        if (context.sender == engine::net::kHostPeer || uid != link.PartnerHello().accountId) return false;
        part.AnswerPartner(uid, nickName);
        return true;
    }
};

/// What each camp holds in the host's game.
struct StoreCapacity {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "LoadPlayer2OtherDataClientRpc";
    static constexpr Heeds heeds = Heeds::SecondPlayer;
    int storeNum = 0;
    void Bind(WireFields& field) { field(storeNum, 0, std::numeric_limits<std::int32_t>::max()); }
    void Apply(OnlinePlayerData& part) const { part.StoreCapacityArrives(storeNum); }
};

/// The second player's character, made on both sides.
struct Character {
    static constexpr const char* request = nullptr;
    static constexpr const char* broadcast = "LoadPlayer2DataClientRpc";
    static constexpr Heeds heeds = Heeds::Both;
    int roleType = 0;
    OnlineClothes cloth;
    std::optional<std::string> tools, health, hand;
    engine::Vec3 birthPos{0};
    int uid = 0;
    std::optional<std::string> nickName;  ///< The host's.
    int mainInWater = 0;                  ///< 1 the host is in the water, 2 he swims.
    void Bind(WireFields& field) {
        field(roleType), field(cloth);
        for (auto* text : {&tools, &health, &hand}) field(*text, OnlinePlayer2Info::kMaxText);
        field(birthPos), field(uid), field(nickName, kMaxNickName), field(mainInWater);
    }
    void Apply(OnlinePlayerData& part) const { part.CharacterArrives(*this); }
};

using All = messages::List<MainPositionMove, Action, ActionWithWuping, ActionWithPos, ActionWithCook, FaceRight,
                           IntoWater, ChangeHandFire, HandThing, DefaultTool, Clothes, EnumDo, ThrowThing,
                           WantLoadPlayer2, StoreCapacity, Character>;

}  // namespace player_messages
