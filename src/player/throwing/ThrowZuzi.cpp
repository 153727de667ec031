/*
 * Launches the fork and settles what it hurts, with canHurt telling the methods whether it still
 * flies true. A throw that is too steep starts with canHurt off, so it kills nothing and holds no
 * prey when it sticks.
 */
#include "player/throwing/ThrowZuzi.h"

#include "animals/BaseAI.h"
#include "core/Constants.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "player/people/Rules.h"
#include "player/throwing/Hunting.h"
#include "player/throwing/ThrowManager.h"

void ThrowZuzi::Bind(engine::Fields& field) {
    Projectile::Bind(field);
    field("shanjiaoChaObj", shanjiaoChaObj);
}

void ThrowZuzi::SetZuziEnable(float x, float y) {
    if (!LaunchPointed({x, y}, Constants::MyPower)) return;
    canHurt = !IsTooSteep();
    if (!canHurt && !belongNpc) Say(LangKey::ThrowsBadWay);
}

void ThrowZuzi::SetShanjiaoChaShow() {
    shanjiaoChaObj->SetActive(true);
    extraAttack = 1;
}

void ThrowZuzi::HitPredator(BaseAI& animal, std::string_view tag) {
    // The first predator uses up the fork's damage; a snake touched after that, or by a steep
    // throw, only gets BeDanger.
    if (std::exchange(canHurt, false)) {
        animal.SetWolfDamage(kDamage + extraAttack, Position());
    } else if (tag == Tags::Snake) {
        animal.BeDanger();
    }
}

void ThrowZuzi::HitPrey(BaseAI& animal, std::string_view tag) {
    if (!canHurt || beTarget) return;
    if (tag == Tags::Frog || tag == (inWater ? Tags::Fish : Tags::Tuzi)) {
        targetObj = animal.Owner();
        // beTarget, not canHurt, stops a second catch: Stick passes the prey on only while canHurt
        // holds.
        beTarget = true;
        animal.BeDie(DieType::Fork);
        Hunting::RemarkOnCatch();
    } else if (tag == Tags::Sijiaoshe || tag == Tags::Yeya) {
        Say(LangKey::TheAnimalCantUseBabomFork);
    }
}

void ThrowZuzi::Stick(engine::Vec3 at) {
    ThrowManager::instance->ShowZuzi(at, velocity.x >= 0, inWater, FliesTrue() ? targetObj : nullptr);
}

void ThrowZuzi::OnLanded(engine::Vec3 at) {
    if (!inWater) ThrowManager::instance->ShowThrowDownSound(at);
}
