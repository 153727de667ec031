/*
 * Offers the hole for a look until it has been seen: the trigger shows the button, and LookDetail
 * gives the remark and sets CatchTurtle to stage 1 five seconds later.
 */
#include "quests/jungle/HideTaskTurtleHoleWupi.h"

#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "hud/LookTextManager.h"
#include "quests/HideTaskManager.h"

namespace {

constexpr Phrase kBigHole{"这是一个大乌龟洞,可能会有一只很大的甲鱼", "這是一個大烏龜洞,可能會有一只很大的甲魚",
                          "This is a big turtle hole."};
constexpr float kLookSeconds = 5;
constexpr int kHoleSeen = 1;

// For the second player this is false at any stage, so he gets neither the button nor the remark.
bool IsUnseen() {
    return !OnlineConstants::IsSecondPlayer() &&
           HideTaskManager::instance->GetTaskEnd(HideTask::CatchTurtle) < kHoleSeen;
}

}  // namespace

void HideTaskTurtleHoleWupi::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && IsUnseen()) ShowButtons(true);
}

void HideTaskTurtleHoleWupi::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) ShowButtons(false);
}

void HideTaskTurtleHoleWupi::LookDetail() {
    if (!IsUnseen()) return;
    LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(kBigHole), kLookSeconds);
    // The delay equals the time the text is shown, so the stage changes as the remark goes.
    After(kLookSeconds, [] { HideTaskManager::instance->SetTaskToEndWithPoint(HideTask::CatchTurtle, kHoleSeen); });
    ShowButtons(false);
}
