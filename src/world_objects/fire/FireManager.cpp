/*
 * Holds the fires of the level and passes changes on to them. A fire that is gone keeps its place
 * in the list, so the loops test each entry before using it.
 */
#include "world_objects/fire/FireManager.h"

#include "core/GameData.h"
#include "level/LevelRules.h"
#include "world_objects/fire/FireWupi.h"

void FireManager::AddNewFire(engine::Ref<FireWupi> fire) {
    fires.push_back(fire);
}

void FireManager::FastPlay(float leftTime) {
    for (const auto& fire : fires) {
        if (fire) fire->FastPlayFire(leftTime);
    }
}

void FireManager::TrainToMiddleFire() {
    SetTrainingFires(250, FireWupi::kMiddle);
}

void FireManager::TrainToLittleFire() {
    SetTrainingFires(100, FireWupi::kSmall);
}

void FireManager::SetTrainingFires(float lifeTime, float scale) {
    if (!Level::Rules().lesson) return;
    for (const auto& fire : fires) {
        if (!fire) continue;
        // The seconds must fit the size, 250 for middle and 100 for small, or the fire's own
        // OnFrame would change the size again.
        fire->lifeTime = lifeTime;
        fire->SetFireScale(scale);
    }
}
