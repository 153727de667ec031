/*
 * Offers the big gogok while StrangeFish stands at FishReleased, and turns the pick-up into an
 * inventory item and the line's final stage.
 */
#include "quests/family/HideTaskDagouyuEnity.h"

#include "animals/BaseAI.h"
#include "engine/assets/Fields.h"
#include "hud/LookDetailNewManager.h"
#include "player/inventory/HandWupingManager.h"
#include "quests/family/FamilyQuests.h"

using namespace FamilyQuests;

void HideTaskDagouyuEnity::Bind(engine::Fields& field) {
    field("buttons", buttons);
}

void HideTaskDagouyuEnity::OnTriggerEnter(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other) && FishStageNow() == FishReleased) buttons->SetActive(true);
}

void HideTaskDagouyuEnity::OnTriggerExit(engine::Collider& other) {
    if (BaseAI::IsPlayerBody(other)) buttons->SetActive(false);
}

void HideTaskDagouyuEnity::GetBigGouyuUp() {
    // Tested again at the press: after a first pick-up the stage is BigGouyuTaken, so a repeated
    // call adds no second gogok.
    if (FishStageNow() != FishReleased) return;
    HandWupingManager::instance->AddHandThing(Wuping::GouyuBig, 1);
    LookDetailNewManager::instance->GetOneWuping(Wuping::GouyuBig, 1);
    RaiseFish(BigGouyuTaken);
    Owner().SetActive(false);
}
