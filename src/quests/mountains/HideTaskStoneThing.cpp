/*
 * Handles one pattern stone, which takes its offering at the single stage minEnd and raises the
 * line by one. The circle passes the stage to CheckIfShow for the look; the trigger offers the
 * buttons, and CheckPutThing trades the things for the next stage and tells the manager.
 */
#include "quests/mountains/HideTaskStoneThing.h"

#include "core/LangUtil.h"
#include "core/Tags.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/HideTaskManager.h"
#include "quests/mountains/GaoshanStones.h"

namespace {

constexpr Phrase kStrangePattern{"一个奇怪的图案...", "一個奇怪的圖案...", "A strange pattern..."};

}  // namespace

void HideTaskStoneThing::Bind(engine::Fields& field) {
    Component::Bind(field);
    field("rends", rends);
    field("showBackThing", showBackThing);
    field("showThing", showThing);
    field("buttons", buttons);
    field("minEnd", minEnd);
    field("type", type);
    field("needThing", needThing);
    field("needNum", needNum);
}

void HideTaskStoneThing::CheckIfShow(int nowEnd) {
    const int openAt = type == Pentagon ? GaoshanStones::PentagonOpen : GaoshanStones::TriangleOpen;
    // For a pentagon stone with minEnd 5: hidden at 4, shown bare at 5, shown with its offering
    // from 6 to 9, and hidden again at 10.
    const bool shown = nowEnd >= minEnd && nowEnd < openAt;
    Owner().SetActive(shown);
    if (shown) showThing->SetActive(nowEnd > minEnd);
}

void HideTaskStoneThing::OnTriggerEnter(engine::Collider& other) {
    // Asking for exactly minEnd makes stones with different minEnd take their offerings in turn.
    if (other.HasTag(Tags::Player) && GaoshanStones::Current() == minEnd) buttons->SetActive(true);
}

void HideTaskStoneThing::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) buttons->SetActive(false);
}

void HideTaskStoneThing::CheckPutThing() {
    HandWupingManager& hand = *HandWupingManager::instance;
    // With too few things in hand nothing is taken and the stage stays; the player only sees the
    // hint.
    if (!hand.CheckIfHandLoseCailiao(needThing, needNum)) {
        LookTextManager::instance->ShowLookTextWithTime(LangUtil::Pick(kStrangePattern), 2);
        return;
    }
    hand.RemoveHandThing(needThing, needNum);
    LookDetailNewManager::instance->CostWuping({{needThing, needNum}});
    HideTaskManager& quests = *HideTaskManager::instance;
    // Raised before the manager's check below, which thus runs at the new stage.
    quests.SetTaskToEnd(HideTask::GaoshanStones, minEnd + 1);
    if (type == Pentagon) {
        quests.CheckOnlyPutThing1();
    } else {
        quests.CheckOnlyPutThing2();
    }
    // The stage has left minEnd, so walking in again does not bring them back.
    buttons->SetActive(false);
}
