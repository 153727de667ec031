/*
 * Handles the two visits to the hive: the first touch starts the line, and later ones offer the
 * honey once FengmiCome has marked it ready. StartCaiji checks and pays for the work, and EndCaiji
 * hands over the honey a second later. canCaijiFengmi ties these steps together.
 */
#include "quests/swamp/HideTaskFengcaoEnity.h"

#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "hud/LookTextManager.h"
#include "quests/HideTaskManager.h"
#include "world_objects/Yield.h"
#include "world_objects/gathering/BaseCaijiWupi.h"
#include "world_objects/gathering/HandWork.h"

namespace {

constexpr Phrase kAHive{"一个蜂巢...", "一個蜂巢...", "A hive..."};
constexpr int kHiveFound = 1, kHoneyTaken = 2;
constexpr float kTakingSeconds = 1;
const HandWork& kReach = HandWork::kPole;

int Stage() {
    return HideTaskManager::instance->GetTaskEnd(HideTask::TasteOfHoney);
}

}  // namespace

void HideTaskFengcaoEnity::Bind(engine::Fields& field) {
    field("fengmiObj", fengmiObj);
    field("buttons", buttons);
}

void HideTaskFengcaoEnity::OnTriggerEnter(engine::Collider& other) {
    if (!other.HasTag(Tags::Player) || OnlineConstants::IsSecondPlayer()) return;
    // The touch that finds the hive only starts the line and shows no button.
    if (Stage() == 0) {
        HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::TasteOfHoney, kHiveFound);
        LookTextManager::instance->ShowLookText(LangUtil::Pick(kAHive));
    } else if (canCaijiFengmi) {
        buttons->SetActive(true);
    }
}

void HideTaskFengcaoEnity::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && canCaijiFengmi) buttons->SetActive(false);
}

void HideTaskFengcaoEnity::FengmiCome() {
    canCaijiFengmi = true;
    fengmiObj->SetActive(true);
}

void HideTaskFengcaoEnity::StartCaiji() {
    if (!canCaijiFengmi) return;
    // All checks run before Pay, so a refusal for room, tool, fire or stamina costs nothing and
    // leaves the honey ready.
    if (!Yield::CheckRoom(1) || !kReach.CheckTool() || !BaseCaijiWupi::CheckFireAgainstBees() ||
        !kReach.CheckStamina()) {
        return;
    }
    kReach.Pay();
    kReach.Begin();
    buttons->SetActive(false);
    // Cleared before the wait, so another press during that second cannot take the same honey
    // twice.
    canCaijiFengmi = false;
    Start(EndCaiji());
}

engine::Sequence HideTaskFengcaoEnity::EndCaiji() {
    co_await engine::Seconds(kTakingSeconds);
    HandWork::End();
    fengmiObj->SetActive(false);
    Yield::Give({{Wuping::Fengmi, 1}});
    // Honey can be taken again after new flowers, but only the first time moves the stage from 1
    // to 2.
    if (Stage() == kHiveFound) HideTaskManager::instance->SetTaskToEnd(HideTask::TasteOfHoney, kHoneyTaken);
}
