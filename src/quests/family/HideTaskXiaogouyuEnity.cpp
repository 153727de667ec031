/*
 * Offers a small gogok while the bead line stands at BeadTaken, and on pickup gives one, raises
 * the line to SecondBeadFound and hides the object.
 */
#include "quests/family/HideTaskXiaogouyuEnity.h"

#include "animals/BaseAI.h"
#include "engine/assets/Fields.h"
#include "hud/LookDetailNewManager.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/family/FamilyQuests.h"

using namespace FamilyQuests;

void HideTaskXiaogouyuEnity::Bind(engine::Fields& field) {
    field("buttons", buttons);
}

void HideTaskXiaogouyuEnity::OnTriggerEnter(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other) && BeadStageNow() == BeadTaken) buttons->SetActive(true);
}

void HideTaskXiaogouyuEnity::OnTriggerExit(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) buttons->SetActive(false);
}

void HideTaskXiaogouyuEnity::GetSmallGouyuUp() {
    buttons->SetActive(false);
    // Tested again at the press, since the line may have moved while the button was up; a late
    // press then gives nothing.
    if (BeadStageNow() != BeadTaken) return;
    HandWupingManager::instance->AddHandThing(Wuping::GouyuSmall, 1);
    LookDetailNewManager::instance->GetOneWuping(Wuping::GouyuSmall, 1);
    RaiseBeads(SecondBeadFound);
    Owner().SetActive(false);
}
