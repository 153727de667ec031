/*
 * Gives the pieces of the Odin line one way to read its stage, raise it, and speak over the
 * player's head in the picked language.
 */
#include "quests/norway/OdinQuest.h"

#include "core/LangUtil.h"
#include "hud/LookTextManager.h"
#include "quests/HideTaskManager.h"

int OdinQuest::Stage() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::Odin);
}

void OdinQuest::Raise(int stage) {
    HideTaskManager::instance->SetTaskToEnd(HideTask::Odin, stage);
}

void OdinQuest::Say(const Phrase& line, float seconds) {
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(line), seconds);
}
