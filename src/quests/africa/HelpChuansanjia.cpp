/*
 * Asks the manager for the stored stage on each call, keeping no copy.
 */
#include "quests/africa/HelpChuansanjia.h"

#include "quests/HideTaskManager.h"

int HelpChuansanjia::Current() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::HelpChuansanjia);
}
