#include "online/OnlineManager.h"

#include "engine/assets/Fields.h"
#include "level/MapManager.h"
#include "online/OnlineNetwork.h"
#include "online/OnlinePlayerData.h"
#include "online/PlayerMessages.h"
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

void OnlineManager::TestSetOneSecond() {
    if (!onlinePlayerData) return;
    onlinePlayerData->posSyncTimeValue = 1;
    onlinePlayerData->posSyncTime = 1;
}

void OnlineManager::RegisterOnlineFloorSprite(Wuping item, engine::Sprite sprite) {
    if (sprite) floorSprites.emplace(item, sprite);
}

void OnlineManager::Bind(engine::Fields& field) {
    field.State("hasPartner", static_cast<bool>(npcPlayer));
    const engine::Vec3 partner = npcPlayer ? npcPlayer->Position() : engine::Vec3{0};
    field.State("partnerX", partner.x);
    field.State("partnerZ", partner.z);
    field.State("npcNickName", npcNickName.value_or(""));
}

void OnlineManager::OnFrame() {
    OnlineNetwork::Get().Service();
}

void OnlineManager::WantLoadServerPlayerData(int accountId, std::string_view nickName) {
    Announce(player_messages::WantLoadPlayer2{accountId,
                                              accountId == 0 ? std::nullopt : std::optional<std::string>(nickName)});
}

void OnlineManager::SetActionTypeServerToNpc(OnlineActionType action) {
    if (npcPlayer) npcPlayer->SetActionTypeServerToNpc(action);
}
void OnlineManager::SetActionTypeWithPosServerToNpc(const OnlineActionWithPos& value) {
    if (npcPlayer) npcPlayer->SetActionTypeWithPosServerToNpc(value);
}
void OnlineManager::SetActionTypeWithWupingServerToNpc(const OnlineActionWithWuping& value) {
    if (!npcPlayer) return;
    const auto sprite = floorSprites.find(value.wuping);
    if (value.actionType == OnlineActionType::ToPickUp && sprite != floorSprites.end()) {
        return npcPlayer->SetActionTypeWithWupingServerToNpc(value, sprite->second);
    }
    npcPlayer->SetActionTypeWithWupingServerToNpc(value);
}
void OnlineManager::SetActionTypeWithCookServerToNpc(const OnlineActionWithCook& value) {
    if (npcPlayer) npcPlayer->SetActionTypeWithCookServerToNpc(value);
}
void OnlineManager::SetFaceRightServerToNpc(bool faceRight) {
    if (npcPlayer) npcPlayer->SetFaceRightServerToNpc(faceRight);
}
void OnlineManager::SetIntoWaterServerToNpc(bool into) {
    if (npcPlayer) npcPlayer->SetIntoWaterServerToNpc(into);
}
void OnlineManager::SetHandThingServerToNpc(const OnlineHand& hand) {
    if (npcPlayer) npcPlayer->SetHandThingServerToNpc(hand);
}
void OnlineManager::SetDefaultToolServerToNpc(const OnlineDefaultTool& tool) {
    if (npcPlayer) npcPlayer->SetDefaultToolServerToNpc(tool);
}
void OnlineManager::SetClothesServerToNpc(const OnlineClothes& clothes) {
    if (npcPlayer) npcPlayer->SetClothesServerToNpc(clothes);
}
void OnlineManager::SetEnumDoServerToNpc(OnlineDo deed) {
    if (npcPlayer) npcPlayer->SetEnumDoServerToNpc(deed);
}
void OnlineManager::SetOnlineNpcChangeFire(bool isBig) {
    if (npcPlayer) npcPlayer->ChangeHuobaScale(isBig);
}
void OnlineManager::SetOnlinePosotion(engine::Vec3 position) {
    if (npcPlayer) npcPlayer->SetOnlinePosotion(position);
}
void OnlineManager::SetOnlineSpeed(float speed) {
    if (npcPlayer) npcPlayer->SetOnlineSpeed(speed);
}
void OnlineManager::ThrowSomeThingToNpc(int throwType, float xPower, float yPower) {
    if (npcPlayer) npcPlayer->OnlineNpcToThrow(throwType, xPower, yPower);
}
