/*
 * Hides a frightened animal and brings it back when a countdown ends. Entering sets frogGone and
 * the time, and OnStep counts down only while it is set.
 */
#include "animals/prey/BaseHome.h"

#include "animals/prey/FrogAI.h"
#include "core/GameData.h"
#include "engine/Basics.h"
#include "engine/physics/Collider.h"
#include "level/LevelRules.h"

void BaseHome::Bind(engine::Fields& field) {
    field("dweller", dweller);
    field.State("frogGone", frogGone);
}

void BaseHome::OnStep() {
    if (!frogGone) return;
    frogGoneTime -= engine::Time::Delta();
    // An infinite delay stays infinite however much is subtracted, so such an animal never comes
    // out.
    if (frogGoneTime <= 0) LetOut();
}

void BaseHome::OnTriggerEnter(engine::Collider& other) {
    // Only the burrow's own, living, frightened animal is taken in.
    if (other.IsTrigger() || other.Get<BaseAI>() != dweller || dweller->IsDead() || !dweller->IsFrightened()) return;
    frogGone = true;
    frogGoneTime = returnSeconds;
    dweller->SetGone();
}

void BaseHome::LetOut() {
    frogGone = false;
    dweller->Owner().SetActive(true);
    dweller->MoveOnlineAnimals();
}

FrogHome::FrogHome() : BaseHome(Level::Rules().lesson ? AnimalRetTime::TrainingFrogTime : AnimalRetTime::FrogTime) {}

void FrogHome::LetOut() {
    BaseHome::LetOut();
    dweller.As<FrogAI>()->TrainOnCome();
}
