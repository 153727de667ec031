/*
 * Gives the objects of the ground-quake line one shared stage, held in the task manager, and one
 * way to set off a big blast.
 */
#include "quests/nightmare/DibaoTianxing.h"

#include "core/PrefabUtil.h"
#include "engine/scene/Object.h"
#include "progress/HideTaskManager.h"

int DibaoTianxing::Current() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::DibaoTianxing);
}

void DibaoTianxing::RaiseTo(Stage stage) {
    HideTaskManager::instance->SetTaskToEnd(HideTask::DibaoTianxing, stage);
}

void DibaoTianxing::RaiseWithPointTo(Stage stage) {
    HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::DibaoTianxing, stage);
}

void DibaoTianxing::BigBlastAt(engine::Vec3 at) {
    const auto blast = PrefabUtil::ProducePrefab("Prefab/Build/BigBaozhaObj");
    // With a template at height 2, a call with (5, 0, 7) puts the blast at (5, 2, 7).
    blast->SetPosition({at.x, blast->Position().y, at.z});
}
