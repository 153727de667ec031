#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "core/records/OnlineClothes.h"
#include "online/Messages.h"
#include "online/OnlineNetwork.h"
#include "player/OnlineMessages.h"

class PeoplePlayer;
namespace player_messages {
struct Character;
}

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

    /// Sends one of this player's messages (online/PlayerMessages.h) to the host, which relays it to the partner.
    template <class M>
    void Announce(const M& message) {
        messages::Request(*this, message);
    }
    /// Where he is, on the own player's object, at the interval that the distance gives.
    void MainPositionMoveServerRpc(engine::Vec3 pos, float speed);

    // The host's answer to the second player's asking for his character, and its two parts as they arrive.
    void AnswerPartner(int uid, const std::optional<std::string>& nickName);
    void StoreCapacityArrives(int storeNum);
    void CharacterArrives(const player_messages::Character& character);

    /// The interval of position checks that follows from the distance to the partner.
    static float SyncInterval(float distance, bool throughRelay);

    engine::Ref<PeoplePlayer> myPlayer;
    engine::Vec3 MainPosition{0};
    float posSyncTimeValue = 0.1f;
    float posSyncTime = 1;
    OnlineHand HandThingId;
    OnlineClothes Clothes;

private:
    bool answeredPartner = false;
};
