/*
 * Links a gem to its quest stage: an animal near the gem's home carries it only during that stage,
 * and finding it advances the quest by one.
 */
#include "animals/TreasureMapGems.h"

#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "level/LevelRules.h"
#include "progress/HideTaskManager.h"

namespace TreasureMapGems {
namespace {

bool QuestStandsAt(int stage) {
    return Level::HasQuest(HideTask::TreasureMap) &&
           HideTaskManager::instance->GetTaskEnd(HideTask::TreasureMap) == stage;
}

}  // namespace

bool Gem::IsCarriedFrom(engine::Vec3 position) const {
    return engine::Distance(position, home) < 1 && !OnlineConstants::IsSecondPlayer() && QuestStandsAt(stage);
}

// The stage is checked again here, so a repeated find changes nothing.
void Gem::Find() const {
    if (QuestStandsAt(stage)) HideTaskManager::instance->SetTaskToEnd(HideTask::TreasureMap, stage + 1);
}

}  // namespace TreasureMapGems
