/*
 * Switches between the idle and the cast rod and times the cast. Binding tolerates a figure
 * without a hook, but CanCast, ShowCast and the position use the hook untested, so such a figure
 * may only use methods that touch the pictures.
 */
#include "player/people/FishingLine.h"

#include "engine/assets/Fields.h"
#include "level/water/FishingEnter.h"
#include "player/people/Rules.h"

void FishingLine::Bind(engine::Fields& field) {
    field("toolFishingToolIdle", rodIdle);
    field("toolFishingToolDoing", rodCast);
    field.Optional("fishingEnter", hook);
}

bool FishingLine::CanCast() const {
    return hook->CanFishing();
}

void FishingLine::Cast(float seconds) {
    ShowCast(true, true);
    secondsLeft = seconds;
}

void FishingLine::ShowCast(bool cast, bool rodInHand) {
    casting = cast;
    rodIdle->SetActive(!cast && rodInHand);
    rodCast->SetActive(cast);
    hook->StartFishing();
}

bool FishingLine::CountDown() {
    // The time runs only while a cast is out. The leading colons reach the free function, which
    // this method's own name would hide.
    return casting && ::CountDown(secondsLeft);
}

void FishingLine::ShowRod(bool inHand) {
    rodIdle->SetActive(inHand);
    rodCast->SetActive(false);
}

void FishingLine::ShowRodAgain(bool inHand) {
    if (inHand && !casting) rodIdle->SetActive(true);
}

bool FishingLine::ShowsCast() const {
    return rodCast->IsActiveSelf();
}

engine::Vec3 FishingLine::GetFishingPosition() const {
    return hook->GetPositon();
}

void FishingLine::DisableHook() {
    hook->SetEnabled(false);
}
