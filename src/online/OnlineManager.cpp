#include "online/OnlineManager.h"

#include "level/MapManager.h"
#include "player/PeoplePlayer.h"

float OnlineManager::DistanceNpc(engine::Vec3 position) const {
    return npcPlayer ? engine::Distance(position, npcPlayer->GetFishingPosition()) : 0;
}

void OnlineManager::ShowOnlinePositionInMap() const {
    if (npcPlayer) MapManager::instance->SyncOnlinePosition(npcPlayer->Position());
}

void OnlineManager::DestroyNpcPlayer() {
    if (!npcPlayer) return;
    npcPlayer->DestroyTheHuobaPoint();
    std::exchange(npcPlayer, {})->Owner().Destroy();
}

void OnlineManager::RegisterOnlineFloorSprite(Wuping item, engine::Sprite sprite) {
    if (sprite) floorSprites.emplace(item, sprite);
}

// A solo game has no partner, so what follows reaches nobody.

void OnlineManager::ActionTypeSubmitToOnline(OnlineActionType) {}
void OnlineManager::ActionTypeWithPosSubmitToOnline(OnlineActionType, engine::Vec3) {}
void OnlineManager::ActionTypeWithWupingSubmitToOnline(OnlineActionType, Wuping) {}
void OnlineManager::ActionTypeWithCookSubmitToOnline(OnlineActionType, engine::Vec3, Wuping) {}
void OnlineManager::ActionFaceRightToOnline(bool) {}
void OnlineManager::IntoWaterToOnline(bool) {}
void OnlineManager::HandThingToOnline(int, bool) {}
void OnlineManager::ChangeHandFireToOnline(bool) {}
void OnlineManager::DefaultToolToOnline(int, Wuping) {}
void OnlineManager::ClothesDataToOnline(const OnlineClothes&) {}
void OnlineManager::EnumDoToOnline(OnlineDo) {}
void OnlineManager::ThrowSomeThingToServer(int, float, float, int) {}
void OnlineManager::WantLoadServerPlayerData(int, std::string_view) {}
