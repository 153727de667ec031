/*
 * Reads and raises one quest line's stage in the task manager and shows its phrases through the
 * text manager. It keeps no state of its own, so every call of Current asks the manager afresh.
 */
#include "quests/mountains/TurtleFindMother.h"

#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "hud/LookTextManager.h"
#include "quests/HideTaskManager.h"

int TurtleFindMother::Current() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::TurtleFindMother);
}

bool TurtleFindMother::PlaysHere() {
    return !OnlineConstants::IsSecondPlayer();
}

void TurtleFindMother::RaiseTo(Stage stage) {
    HideTaskManager::instance->SetTaskToEnd(HideTask::TurtleFindMother, stage);
}

void TurtleFindMother::Say(const Phrase& words, float seconds) {
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(words), seconds);
}

void TurtleFindMother::Tell(const Phrase& words, float seconds) {
    LookTextManager::instance->ShowOtherText(LangUtil::Pick(words), seconds);
}
