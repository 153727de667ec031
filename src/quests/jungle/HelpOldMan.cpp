/*
 * Reads and raises the stage of this quest line through HideTaskManager, and takes a drink of
 * water from the player for whoever needs it.
 */
#include "quests/jungle/HelpOldMan.h"

#include "core/LangUtil.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"

int HelpOldMan::Current() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::HelpOldMan);
}

void HelpOldMan::RaiseTo(Stage stage) {
    HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::HelpOldMan, stage);
}

bool HelpOldMan::GiveWater() {
    // BambooBoxWithWater is tried first, so a player who holds both kinds loses one of these and
    // keeps his ShupiBoxWithWater.
    for (const Wuping container : {Wuping::BambooBoxWithWater, Wuping::ShupiBoxWithWater}) {
        if (HandWupingManager::instance->GetHandThingNum(container) == 0) continue;
        HandWupingManager::instance->RemoveHandThing(container, 1);
        LookDetailNewManager::instance->CostWuping({{container, 1}});
        // The caller has to end this with ToEndGiveWaterByOther when the drink is over, as
        // StartTalk and Tend do.
        PeoplePlayer::instance->ToDoGiveWaterByOther(container);
        return true;
    }
    return false;
}

void HelpOldMan::Say(const Phrase& words, float seconds) {
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(words), seconds);
}
