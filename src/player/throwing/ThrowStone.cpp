/*
 * Moves a thrown stone through flight, a roll along the ground and its rest, one step at a time.
 * OnStep chooses the phase from gunStart, the height and inWater; a stone that comes down in water
 * skips the roll. Hits count only until the roll begins and leave beTarget behind, which
 * ComeToRest reads afterwards for the odds of breaking and the training hint.
 */
#include "player/throwing/ThrowStone.h"

#include "animals/BaseAI.h"
#include "animals/prey/BirdAI.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/Speed.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "hud/GMManager.h"
#include "hud/LookTextManager.h"
#include "level/LevelRules.h"
#include "player/people/Rules.h"
#include "player/throwing/Hunting.h"
#include "player/throwing/ThrowManager.h"
#include "progress/TrainManager.h"
#include "progress/TrainTaskManager.h"

namespace {

constexpr float kRollFriction = 10;

void HintAfterTrainingMiss() {
    TrainManager& training = *TrainManager::instance;
    if (training.trainStart == TrainStep::CatchFrog) {
        GMManager::instance->ShowText(LangUtil::GetValue(LangKey::LookPicLeftCarfully), 4);
        training.ShowFrogObj();
    } else if (training.trainStart == TrainStep::ShootBird) {
        GMManager::instance->ShowText(LangUtil::GetValue(LangKey::LookPicLeftCarfully2), 4);
        training.ShowBirdObj();
    }
}

}  // namespace

void ThrowStone::SetStoneEnable(float x, float y) {
    // After a roll gunStart is still set, and OnStep would roll the next throw along the ground
    // instead of flying it.
    gunStart = false;
    Launch({x, y}, Constants::MyPower);
}

void ThrowStone::OnStep() {
    if (gunStart) return Roll();
    if (Position().y > 0) return Fly();
    if (inWater) return ComeToRest();
    gunStart = true;
    MoveTo(GroundPoint());
    ThrowManager::instance->ShowThrowDownSound(Position());
}

// Friction works on velocity.x before StoneSpeed scales it: a value of 5 takes half a second to
// fall to 0, whatever StoneSpeed is.
void ThrowStone::Roll() {
    velocity.x = engine::MoveTowards(velocity.x, 0.f, kRollFriction * engine::Time::kStep);
    if (velocity.x == 0) return ComeToRest();
    MoveTo(Position() + engine::Vec3(velocity.x * Speed::StoneSpeed * engine::Time::kStep, 0, 0));
}

void ThrowStone::ComeToRest() {
    const engine::Vec3 at = GroundPoint();
    PutAway();
    // An npc's stone leaves nothing behind: no splash, no stone on the ground, no hint.
    if (belongNpc) return;

    ThrowManager& ground = *ThrowManager::instance;
    if (IsLostAtSea()) {
        if (inWater) ground.ShowWaterSlash(at);
    } else if (gunStart && Breaks()) {
        ground.ShowBrokenThrowObj(ThrowType::Stone, at.x, at.z);
        if (!mustBroken) Say(LangKey::StoneIsBroken);
    } else {
        ground.ShowStone(at, inWater);
    }
    if (Level::Rules().lesson && !beTarget) HintAfterTrainingMiss();
}

// The number drawn must exceed 40 for a stone that hit and 85 for one that missed, so a 60 breaks
// only the first. mustBroken needs no draw, but ComeToRest asks only after a roll, so a stone that
// sank stays whole.
bool ThrowStone::Breaks() const {
    return mustBroken || (!inWater && !Level::Rules().lesson && engine::Random::Range(0, 100) > (beTarget ? 40 : 85));
}

void ThrowStone::OnTriggerEnter(engine::Collider& other) {
    if (!gunStart) Projectile::OnTriggerEnter(other);
}

void ThrowStone::HitPredator(BaseAI& animal, std::string_view) {
    animal.SetWolfDamage(1, Position());
}

// canHurt falls with the first kill, so one stone takes one animal, and later contacts do not
// reach the training either.
void ThrowStone::HitPrey(BaseAI& animal, std::string_view tag) {
    if (!canHurt) return;
    if (!inWater && (tag == Tags::Frog || tag == Tags::Sijiaoshe)) {
        beTarget = true;
        canHurt = false;
        animal.BeDie(DieType::Stone);
        Hunting::RemarkOnCatch();
    } else if (tag == Tags::Yeya || (!inWater && tag == Tags::Tuzi)) {
        Say(LangKey::TheAnimalCantUseStone);
    }
    if (Level::Rules().lesson) HitInTraining(animal, tag);
}

void ThrowStone::HitInTraining(BaseAI& animal, std::string_view tag) {
    TrainManager& training = *TrainManager::instance;
    if (training.trainStart == TrainStep::ShootBird && tag == Tags::Bird) {
        // Marks the throw as a hit, so that ComeToRest does not follow it with the hint for a
        // miss.
        beTarget = true;
        training.FinishTheTask();
        LookTextManager::instance->ShowLookText("......");
        animal.Get<BirdAI>()->SetTrainFlyRun();
        training.HideShowShoot();
    } else if (training.trainStart == TrainStep::CatchFrog && tag == Tags::Frog) {
        LookTextManager::instance->ShowLookText("Yes,Yes!!!");
        TrainTaskManager::instance->HideTipImage();
        training.HideShowShoot();
    }
}
