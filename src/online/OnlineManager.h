#pragma once

#include <map>
#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "core/records/OnlineClothes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class PeoplePlayer;

/// Announces the local player's actions to the partner's game, and keeps the partner's avatar.
class OnlineManager : public engine::Singleton<OnlineManager> {
public:
    /// To the avatar's fishing probe; 0 when there is no avatar.
    float DistanceNpc(engine::Vec3 position) const;
    void ShowOnlinePositionInMap() const;
    void DestroyNpcPlayer();
    /// Remembers how an item looks on the ground, for the avatar to carry. The first picture of a kind stays.
    void RegisterOnlineFloorSprite(Wuping item, engine::Sprite sprite);

    engine::Ref<PeoplePlayer> npcPlayer;  ///< The partner's avatar.
    std::map<Wuping, engine::Sprite> floorSprites;

    // Each is played on this player's avatar in the partner's game.
    void ActionTypeSubmitToOnline(OnlineActionType action);
    void ActionTypeWithPosSubmitToOnline(OnlineActionType action, engine::Vec3 position);
    void ActionTypeWithWupingSubmitToOnline(OnlineActionType action, Wuping item);
    void ActionTypeWithCookSubmitToOnline(OnlineActionType action, engine::Vec3 position, Wuping food);
    void ActionFaceRightToOnline(bool faceRight);
    void IntoWaterToOnline(bool into);
    void HandThingToOnline(int hand, bool burning);
    void ChangeHandFireToOnline(bool isBig);
    void DefaultToolToOnline(int toolId, Wuping item);
    void ClothesDataToOnline(const OnlineClothes& clothes);
    void EnumDoToOnline(OnlineDo deed);
    void ThrowSomeThingToServer(int throwType, float xPower, float yPower, int onlineType);

    // The second player asks the host for its saved character.
    void WantLoadServerPlayerData(int accountId, std::string_view nickName);
};
