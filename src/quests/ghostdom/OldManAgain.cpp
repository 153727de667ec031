/*
 * Reads and raises the second quest line's stage in HideTaskManager, so that its users share one
 * value under one key.
 */
#include "quests/ghostdom/OldManAgain.h"

#include "quests/HideTaskManager.h"

int OldManAgain::Current() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::OldManAgain);
}

void OldManAgain::RaiseTo(Stage stage) {
    HideTaskManager::instance->SetTaskToEnd(HideTask::OldManAgain, stage);
}

void OldManAgain::RaiseWithPointTo(Stage stage) {
    HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::OldManAgain, stage);
}
