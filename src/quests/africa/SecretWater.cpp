/*
 * Reads the stage from HideTaskManager at each call, caching nothing.
 */
#include "quests/africa/SecretWater.h"

#include "quests/HideTaskManager.h"

int SecretWater::Current() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::SecretWater);
}
