/*
 * Reads the stone circles' stage from HideTaskManager and rules out the online second player.
 */
#include "quests/mountains/GaoshanStones.h"

#include "core/OnlineConstants.h"
#include "quests/HideTaskManager.h"

int GaoshanStones::Current() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::GaoshanStones);
}

bool GaoshanStones::PlaysHere() {
    return !OnlineConstants::IsSecondPlayer();
}
