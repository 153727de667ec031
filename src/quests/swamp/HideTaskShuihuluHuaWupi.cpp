/*
 * Lets a floating flower drift from the player and offers it for gathering from stage 1 of
 * TasteOfHoney.
 */
#include "quests/swamp/HideTaskShuihuluHuaWupi.h"

#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "quests/HideTaskManager.h"

void HideTaskShuihuluHuaWupi::OnTriggerEnter(engine::Collider& other) {
    if (!isCanCaiji || drift.IsDrifting() || !other.HasTag(Tags::Player) || OnlineConstants::IsSecondPlayer()) return;
    // The push comes before the stage is asked, so flowers drift even before the hive is found.
    drift.PushFromPlayer(*this);
    if (HideTaskManager::instance->GetTaskEnd(HideTask::TasteOfHoney) >= 1) ShowButtons(true);
}

void HideTaskShuihuluHuaWupi::OnTriggerExit(engine::Collider& other) {
    if (isCanCaiji && other.HasTag(Tags::Player)) ShowButtons(false);
}

void HideTaskShuihuluHuaWupi::OnDisable() {
    BaseCaijiWupi::OnDisable();
    drift.Reset();
}
