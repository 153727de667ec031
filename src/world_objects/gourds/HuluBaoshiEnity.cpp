/*
 * Takes the gem that wakes a gourd. BaseHuluWupi hands over its own myEnd in Init, and the socket
 * offers its button at exactly that stage. PutTheBaoshiOn checks for the gem and starts the pose;
 * EndPutBaoshi finishes the work and wakes the gourd.
 */
#include "world_objects/gourds/HuluBaoshiEnity.h"

#include "core/LangKey.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "hud/LookDetailNewManager.h"
#include "hud/LookTextManager.h"
#include "player/inventory/HandWupingManager.h"
#include "world_objects/gathering/HandWork.h"
#include "world_objects/gourds/BaseHuluWupi.h"
#include "world_objects/gourds/HuluQuest.h"

namespace {

constexpr float kPutSeconds = 1.5f;

}  // namespace

void HuluBaoshiEnity::Bind(engine::Fields& field) {
    field("baoshiObj", baoshiObj);
    field("buttonObj", buttonObj);
    field("needBaoshiType", needBaoshiType);
}

void HuluBaoshiEnity::Init(int myEnd, engine::Ref<BaseHuluWupi> parent) {
    baseHulu = parent;
    showEnd = myEnd;
    // Past this stage the gem is already in, so a rebuilt gourd shows it without any record of its
    // own.
    baoshiObj->SetActive(HuluQuest::Stage() > showEnd);
    buttonObj->SetActive(false);
}

void HuluBaoshiEnity::OnTriggerEnter(engine::Collider& other) {
    if (other.HasTag(Tags::Player) && HuluQuest::Stage() == showEnd) buttonObj->SetActive(true);
}

void HuluBaoshiEnity::OnTriggerExit(engine::Collider& other) {
    if (other.HasTag(Tags::Player)) buttonObj->SetActive(false);
}

void HuluBaoshiEnity::PutTheBaoshiOn() {
    if (HuluQuest::Stage() != showEnd) return;
    if (HandWupingManager::instance->GetHandThingNum(needBaoshiType) < 1) {
        LookTextManager::instance->ShowLookText(LangKey::NeedAGoodBaoshi);
        return;
    }
    LookDetailNewManager::instance->CostWuping({{needBaoshiType, 1}});
    buttonObj->SetActive(false);
    HandWork::BeginBriefly();
    After(kPutSeconds, [this] { EndPutBaoshi(); });
}

void HuluBaoshiEnity::EndPutBaoshi() {
    HandWupingManager::instance->RemoveHandThing(needBaoshiType, 1);
    // Raises the stage before waking the gourd, whose trial is open only at showEnd + 1. With
    // showEnd 3 the stage becomes 4; left at 3, the waking shake would end without setting a
    // trial.
    HuluQuest::SetStage(showEnd + 1);
    baseHulu->PutBaoshiOn();
    baoshiObj->SetActive(true);
    HandWork::End();
}
