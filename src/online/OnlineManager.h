#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Wuping.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "online/OnlinePlayerData.h"

class PeoplePlayer;

/// Announces the local player's actions to the partner's game, and keeps the partner's avatar.
class OnlineManager : public engine::Singleton<OnlineManager> {
public:
    void Bind(engine::Fields& field) override;
    /// Applies what waited for the level, and a shutdown asked for from inside a message.
    void OnFrame() override;

    /// To the avatar's fishing probe; 0 when there is no avatar.
    float DistanceNpc(engine::Vec3 position) const;
    void ShowOnlinePositionInMap() const;
    void DestroyNpcPlayer();
    /// The developers' panel: the own player's position is checked every second, whatever the distance.
    void TestSetOneSecond();
    /// Remembers how an item looks on the ground, for the avatar to carry. The first picture of a kind stays.
    void RegisterOnlineFloorSprite(Wuping item, engine::Sprite sprite);

    engine::Ref<PeoplePlayer> npcPlayer;  ///< The partner's avatar.
    std::optional<std::string> npcNickName;
    engine::Ref<OnlinePlayerData> onlinePlayerData;  ///< This side's own player object.
    std::map<Wuping, engine::Sprite> floorSprites;

    /// Sends one of this player's messages (online/PlayerMessages.h), to be played on his avatar in the partner's
    /// game. In a solo game, or before the own player object has begun, it reaches nobody.
    template <class M>
    static void Announce(const M& message) {
        if (instance && instance->onlinePlayerData) instance->onlinePlayerData->Announce(message);
    }

    // The second player asks the host for its saved character.
    void WantLoadServerPlayerData(int accountId, std::string_view nickName);
};
