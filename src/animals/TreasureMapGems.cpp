#include "animals/TreasureMapGems.h"

#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "quests/HideTaskManager.h"

namespace TreasureMapGems {
namespace {

constexpr int kQuestLevel = 8;

bool QuestStandsAt(int stage) {
    return GameData::gameLevel == kQuestLevel && HideTaskManager::instance->GetTaskEnd(HideTask::TreasureMap) == stage;
}

}  // namespace

bool Gem::IsCarriedFrom(engine::Vec3 position) const {
    return engine::Distance(position, home) < 1 && !OnlineConstants::IsSecondPlayer() && QuestStandsAt(stage);
}

void Gem::Find() const {
    if (QuestStandsAt(stage)) HideTaskManager::instance->SetTaskToEnd(HideTask::TreasureMap, stage + 1);
}

}  // namespace TreasureMapGems
