/*
 * Draws one task as a card and pays its survival rewards when it is finished. SetActive fills the
 * whole card for a slot, while SetNum only follows progress and, on the step that finishes the
 * task, credits the rewards. Gold is left to the save in TaskManager.
 */
#include "tasks/TaskBigItem.h"

#include <fmt/format.h>

#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "hud/LookAdTipManager.h"
#include "level/ExitManager.h"
#include "persistence/PrefsUtil.h"
#include "player/vitals/HealthManager.h"

namespace {

// A reward of 0 hides its badge; 5 shows as "+5".
void ShowReward(engine::Object& badge, int amount) {
    badge.SetActive(amount > 0);
    badge.GetInChildren<engine::Text>()->text = fmt::format("+{}", amount);
}

}  // namespace

void TaskBigItem::Bind(engine::Fields& field) {
    TaskView::Bind(field);
    field("goldObj", goldObj);
    field("shiwuObj", shiwuObj);
    field("waterObj", waterObj);
    field("tiliObj", tiliObj);
    field("healthObj", healthObj);
    field("stars", stars);
    field("waitSaveBtn", waitSaveBtn);
    field("lookAdsBtn", lookAdsBtn);
    field("isHomeIndex", isHomeIndex);
    field.OnClick("lookAdsBtn", [this] { ChangeTaskNow(); });
}

void TaskBigItem::SetActive(const TaskParam& task, int slot) {
    id = slot;
    ShowButtons(task.IsFinished());
    ShowReward(*goldObj, task.addGoldRadish);
    ShowReward(*shiwuObj, task.addShiwu);
    ShowReward(*waterObj, task.addWater);
    ShowReward(*tiliObj, task.addTili);
    ShowReward(*healthObj, task.addHealth);
    // Lights the first diff stars: with diff 2, stars 0 and 1 show and the rest are hidden.
    for (int star = 0; star < std::ssize(stars); ++star) stars[star]->SetActive(star < task.diff);
    Show(task);
}

void TaskBigItem::SetNum(const TaskParam& task) {
    ShowProgress(task);
    // TaskManager::Advance skips tasks that are already finished, so a task gets past this line
    // once. Calling SetNum again for a finished task would credit its rewards again.
    if (!task.IsFinished()) return;

    ShowButtons(true);
    HealthManager& health = *HealthManager::instance;
    health.AddShiwuEnery(task.addShiwu, task.addWater, task.addHealth, 0);
    if (PrefsUtil::GetAutoSaveFinishTask() > 0) ExitManager::instance->AutoSaveGame(ExitManager::kAutoSaveDelay);
    // A negative cost gives stamina back: a reward of 10 is passed as -10.
    if (task.addTili > 0) health.CostTineng(TinengChange::TiliChange, -task.addTili);

    // The gold's badge stays until a save pays it.
    for (const auto& badge : {shiwuObj, waterObj, tiliObj, healthObj}) badge->SetActive(false);
}

void TaskBigItem::ShowButtons(bool finished) {
    // Cards in the list of finished tasks have no buttons, so the two references must not be
    // touched there.
    if (isHomeIndex) return;
    waitSaveBtn->SetActive(finished);
    lookAdsBtn->SetActive(!finished);
}

void TaskBigItem::ChangeTaskNow() const {
    LookAdTipManager::instance->OpenChangeTaskTip(id);
}
