/*
 * Walking in asks the raid manager for the wolves and keeps its answer in wolfCome, which bars a
 * second call until PassTheGame or ResetGame clears it; only the former raises the stage.
 */
#include "quests/norway/HideTaskOdinLevel5.h"

#include "animals/AnimalAttackManager.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "quests/norway/OdinQuest.h"

namespace quests {

void HideTaskOdinLevel5::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || wolfCome || OdinQuest::Stage() != doingNum) return;
    wolfCome = AnimalAttackManager::instance->SnowWolfTaskInit(Get<::HideTaskOdinLevel5>());
}

void HideTaskOdinLevel5::PassTheGame() {
    wolfCome = false;
    OdinQuest::Raise(doingNum + 1);
    TurnGreen();
}

void HideTaskOdinLevel5::ResetGame() {
    wolfCome = false;
}

}  // namespace quests
