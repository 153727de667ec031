/*
 * Runs the life of a predator around its danger: waking, taking hits, being held in a trap,
 * breaking out, being driven off and dying. BeActive draws the trap strength and derives the
 * escape value from it, which BrokenTheTrap later uses. Loose hits add up in damage until
 * BeBeaten, while hits in a trap wear down inDangerTrapDamageMax instead. inDangerTrap decides
 * which of the two counts.
 */
#include "animals/predators/PredatorAI.h"

#include "animals/AnimalAttackManager.h"
#include "animals/Other2DSound.h"
#include "core/Anim.h"
#include "core/GameData.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/throwing/ThrowManager.h"
#include "player/tools/ToolManager.h"
#include "progress/TaskManager.h"

using engine::Vec3;
namespace Random = engine::Random;

namespace {

/// The harder the raids, the sooner every predator recovers from a hit.
float DrawRecoverySeconds() {
    const int raidLevel = AnimalAttackManager::instance->GetAnimalAttackLevel();
    // At raid level 3 the rest lasts 1 to 2 seconds, at level 2 it lasts 2 to 3, and at any other
    // level 3 to 4.
    const float least = raidLevel == 3 ? 1.f : raidLevel == 2 ? 2.f : 3.f;
    return Random::Range(least, least + 1);
}

}  // namespace

void PredatorAI::BeActive(Vec3 homePos) {
    // DrawTrapStrength is virtual, so a subclass changes both the strength and the escape value
    // derived from it.
    inDangerTrapDamageMax = inDangerTrapDamageMaxLimit = DrawTrapStrength();
    dangerBrokenRunValue = ChaseRules::EscapeValue(inDangerTrapDamageMax);
    ChaserAI::BeActive(homePos);
    if (predator.announce && !isAnimalAttack) std::invoke(predator.announce, PeoplePlayer::instance->Alarms());
}

int PredatorAI::DrawTrapStrength() const {
    const int trapKills = PrefsUtil::GetTrapDieAnimalCount(GameData::gameLevel);
    return predator.trapStrength + ChaseRules::GetExtraDangerDieCount(trapKills);
}

bool PredatorAI::IsHeldBackByFire() const {
    return PeoplePlayer::instance->Around().Fire() || ToolManager::instance->toolHuoba->IfHuobaFire();
}

Vec3 PredatorAI::DangerAnimalChoseTheWay() const {
    std::vector<Vec3> zones;
    for (const auto& [id, zone] : warmingTrap) {
        // An entry may hold no zone, and such an entry is skipped.
        if (zone) zones.push_back(zone->Position());
    }
    return ChaseRules::ChooseWayPoint(Position(), PlayerPosition(), zones, GetDangerAnimalHead());
}

void PredatorAI::TakeHit(int num, Vec3 hitPoint) {
    if (inDangerTrap) return TakeHitInTrap(num);
    BeDanger();
    damage += num;
    if (damage >= damageMax) return BeBeaten();
    PushAwayFrom(hitPoint);
    HitTheAnimal();
    betTime = DrawRecoverySeconds();
}

// A hit of 3 takes 2 off the strength. The damage count that leads to BeBeaten stays as it was.
void PredatorAI::TakeHitInTrap(int num) {
    // A stone's single point does nothing to it.
    inDangerTrapDamageMax -= num - 1;
    SetGait(Gait::Idle);
    betTime = Random::Range(3.f, 5.f);
    ThrowManager::instance->ShowAnimalBloods(Position());
    ShowAnimalBloodBox();
}

void PredatorAI::BeBeaten() {
    BeDrivenOff();
    if (predator.leavesDung) ProduceAnimalShit();
}

void PredatorAI::BeDrivenOff() {
    OutOfDanger();
    if (!isAnimalAttack) RecordHomeAsEmpty();
    if (TaskManager::instance) TaskManager::instance->CheckFightSomeThing(kind.item, 1);
    if (!Level::Rules().lesson) PlaceManager::instance->AddRankingParam(RankingParam::RunRanking, predator.runRanking);
}

void PredatorAI::ProduceAnimalShit() {
    if (!inWater && !Level::Rules().lesson)
        AnimalAttackManager::instance->ProduceAnimalShit(isAnimalAttack, Position());
}

void PredatorAI::AnimalEnterTheDangerTrap(Vec3 targetPos) {
    inDangerTrap = true;
    OutWater();
    Owner().SetPosition(targetPos);
    // A kinematic body is not pushed by forces, so the animal stays at the trap's spot until
    // BrokenTheTrap frees it.
    rigidBody->kinematic = true;
    MoveOnlineAnimals();
}

void PredatorAI::BrokenTheTrap() {
    rigidBody->kinematic = false;
    inDangerTrap = false;
    // With an escape value of 2, a draw of 5 gives 7 and it charges, while a draw of 4 gives 6 and
    // it is driven off. Giving up this way skips BeBeaten, and so the dung.
    if (Random::Range(0, 10) + dangerBrokenRunValue > 6 && !isGiveUp) {
        BeDanger();
        Charge();
    } else {
        BeDrivenOff();
    }
    MoveOnlineAnimals();
}

void PredatorAI::KillTheDangerAnimal() {
    ChaserAI::KillTheDangerAnimal();
    // The qualified call bypasses overrides of ShowDeath, so a subclass that dies differently in
    // the open still dies this way in a trap.
    PredatorAI::ShowDeath();
    MoveOnlineAnimals();
}

void PredatorAI::ShowDeath() {
    anim->SetBool(Anim::DoDie, true);
    capsuleColl->SetEnabled(false);
}
