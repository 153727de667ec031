/*
 * Gives the family's quest lines short access to their stages and to speech bubbles; it caches
 * nothing, so HideTaskManager holds the stages.
 */
#include "quests/family/FamilyQuests.h"

#include "core/LangUtil.h"
#include "hud/LookTextManager.h"
#include "quests/HideTaskManager.h"

// Returns an int because the line also takes values between the named stages: a catch with two fat
// fish stores 3 + 2 = 5.
int FamilyQuests::FishStageNow() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::StrangeFish);
}

int FamilyQuests::BeadStageNow() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::Gouyu);
}

void FamilyQuests::RaiseFish(FishStage stage) {
    HideTaskManager::instance->SetTaskToEnd(HideTask::StrangeFish, stage);
}

void FamilyQuests::RaiseBeads(BeadStage stage) {
    HideTaskManager::instance->SetTaskToEnd(HideTask::Gouyu, stage);
}

void FamilyQuests::Say(const Phrase& words, float seconds) {
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(words), seconds);
}

void FamilyQuests::SayOver(engine::Ref<engine::Object> mouth, const Phrase& words, float seconds) {
    LookTextManager::instance->LookOtherPeopleText(true, LangUtil::Pick(words), seconds, mouth);
}
