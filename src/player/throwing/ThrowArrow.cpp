/*
 * Gives the arrow its hits and its catch. A flight can strike once: canHurt is spent on the first
 * wolf or prey that it can take. The catch is kept in targetObj, follows the arrow after each
 * step, and is set on the ground when the arrow lands.
 */
#include "player/throwing/ThrowArrow.h"

#include "animals/BaseAI.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "player/people/Rules.h"
#include "player/throwing/Hunting.h"
#include "player/throwing/ThrowManager.h"

namespace {

constexpr int kMostBonusDamage = 2;

int BonusDamage() {
    if (GameData::gongAttackExtra <= 0) return 0;
    // With an extra of 5, a roll of 4 is cut to 2.
    return std::min(engine::Random::Range(0, GameData::gongAttackExtra + 1), kMostBonusDamage);
}

}  // namespace

void ThrowArrow::Bind(engine::Fields& field) {
    Projectile::Bind(field);
    field("shootThing", shootThing);
}

void ThrowArrow::SetArrowEnable(float x, float y) {
    // The flag is true for 30 degrees or less. An aim of (1, 1) is 45 degrees, so that arrow does
    // not tip and lands at height 1.
    if (LaunchPointed({x, y}, kPower)) toHigh = !IsTooSteep();
}

void ThrowArrow::OnStep() {
    PointedProjectile::OnStep();
    // The base step may have landed the arrow and laid the catch down; the running test keeps it
    // from being moved again.
    if (IsRunning() && targetObj) targetObj->SetPosition(shootThing->Position());
}

void ThrowArrow::HitPredator(BaseAI& animal, std::string_view tag) {
    // The snake is ruled out first, so that touching one does not spend the hit.
    if (tag != Tags::Snake && std::exchange(canHurt, false)) animal.SetWolfDamage(kDamage + BonusDamage(), Position());
}

void ThrowArrow::HitPrey(BaseAI& animal, std::string_view tag) {
    if (!canHurt || tag == Tags::Fish || (inWater && tag != Tags::Yeya)) return;
    if (tag == Tags::Sijiaoshe) return Say(LangKey::TheAnimalCantUseArrow);

    targetObj = animal.Owner();
    canHurt = false;
    beTarget = true;
    velocity /= 2;
    animal.BeDie(DieType::Bow);
    // This ends the flight without a landing, so no arrow is left to pick up and the landing count
    // does not rise.
    if (tag != Tags::Yeya && animal.ToolDisappear()) return PutAway();
    Hunting::RemarkOnCatch();
}

void ThrowArrow::Stick(engine::Vec3 at) {
    ThrowManager::instance->ShowArrow(at, velocity.x >= 0, inWater, targetObj);
}

void ThrowArrow::OnLanded(engine::Vec3) {
    if (!targetObj) return;
    targetObj->SetPosition(targetObj->Position() * engine::Vec3(1, 0, 1));
    targetObj->Get<BaseAI>()->MoveOnlineAnimals();
}
