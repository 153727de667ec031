/*
 * Keeps the reference to the partner's avatar and answers questions about it, with a neutral
 * result when there is none. OnFrame drives OnlineNetwork::Service, without which queued messages
 * and a deferred shutdown would never be handled.
 */
#include "online/OnlineManager.h"

#include "engine/assets/Fields.h"
#include "level/MapManager.h"
#include "online/OnlineNetwork.h"
#include "online/OnlinePlayerData.h"
#include "online/PlayerMessages.h"
#include "player/PeoplePlayer.h"

float OnlineManager::DistanceNpc(engine::Vec3 position) const {
    return npcPlayer ? engine::Distance(position, npcPlayer->Line().GetFishingPosition()) : 0;
}

void OnlineManager::ShowOnlinePositionInMap() const {
    if (npcPlayer) MapManager::instance->SyncOnlinePosition(npcPlayer->Position());
}

void OnlineManager::DestroyNpcPlayer() {
    if (!npcPlayer) return;
    npcPlayer->DestroyTheHuobaPoint();
    // The reference is emptied before the destruction starts, so code that runs during it already
    // finds no avatar.
    std::exchange(npcPlayer, {})->Owner().Destroy();
}

void OnlineManager::TestSetOneSecond() {
    if (!onlinePlayerData) return;
    onlinePlayerData->posSyncTimeValue = 1;
    onlinePlayerData->posSyncTime = 1;
}

void OnlineManager::RegisterOnlineFloorSprite(Wuping item, engine::Sprite sprite) {
    // An empty sprite is not stored, since emplace would then keep it and refuse the real picture
    // later.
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
    // Account 0 is sent without a nickname, whatever text the caller passed.
    Announce(player_messages::WantLoadPlayer2{accountId,
                                              accountId == 0 ? std::nullopt : std::optional<std::string>(nickName)});
}
