#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "core/records/OnlineClothes.h"
#include "online/OnlineNetwork.h"
#include "player/OnlineMessages.h"

class PeoplePlayer;

/// One player's networked object, on both sides: its own side announces through it where the player is and what
/// he does, and the other side plays that on his avatar. The host's own also makes the game's two other objects.
class OnlinePlayerData : public Networked {
public:
    static void AddCalls();

    void OnFrame() override;
    void WriteValues(engine::net::WireWriter& values) const override;
    bool ReadValues(engine::net::WireReader& values) override;
    void OnNetworkSpawn() override;
    void OnNetworkDespawn() override;

    // Requests: from the owning side, through OnlineManager.
    void MainPositionMoveServerRpc(engine::Vec3 pos, float speed);
    void ActionTypeServerRpc(OnlineActionType value);
    void ActionTypeWithWupingServerRpc(OnlineActionType action, Wuping item);
    void ActionTypeWithPosServerRpc(OnlineActionType action, engine::Vec3 pos);
    void ActionTypeWithCookServerRpc(OnlineActionType action, engine::Vec3 pos, Wuping food);
    void FaceRightServerRpc(bool right);
    void IntoWaterServerRpc(bool into);
    void ChangeHandFireServerRpc(bool isBig);
    void HandThingServerRpc(int hand, bool burning);
    void DefaultToolIdServerRpc(int toolId, Wuping item);
    void ClothesServerRpc(const OnlineClothes& clothes);
    void EnumDoServerRpc(OnlineDo deed);
    void ThrowThingToServerRpc(int throwType, float xPower, float yPower, int onlineType);
    void WantLoadPlayer2ServerRpc(int uid, std::optional<std::string_view> nickName);

    /// The interval of position checks that follows from the distance to the partner.
    static float SyncInterval(float distance, bool throughRelay);

    engine::Ref<PeoplePlayer> myPlayer;
    engine::Vec3 MainPosition{0};
    float posSyncTimeValue = 0.1f;
    float posSyncTime = 1;
    OnlineHand HandThingId;
    OnlineClothes Clothes;

private:
    struct Handlers;
    friend struct Handlers;

    void Announce(std::uint32_t callId, const engine::net::WireWriter& arguments);
    void AnswerPartner(int uid, std::optional<std::string> nickName);
    void CharacterArrives(int roleType, const OnlineClothes& cloth, std::string_view tools, std::string_view health,
                          std::string_view hand, engine::Vec3 birthPos, int uid, int mainInWater);

    bool answeredPartner = false;
};
