/*
 * Drives the bamboo monster from its waking to its bursting. Decide picks between running, idling
 * and attacking, and the attack clip calls back through ZhuziLook to launch the strike. The strike
 * itself, the burst and the remains belong to zhuziHome, which must be bound.
 */
#include "animals/predators/ZhuziAI.h"

#include "animals/predators/ZhuziHomeWupi.h"
#include "core/Anim.h"
#include "core/Speed.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"

namespace {

constexpr ChaserKind kBambooMonster{.bite = Animals::Zhuziguai,
                                    .item = Wuping{},
                                    .walkSpeed = Speed::wolfSpeed,
                                    .runSpeed = 4 * Speed::wolfSpeed,
                                    .homeRadius = 30};
constexpr float kFirstDecisionSeconds = 1.5f;
constexpr float kRushDistance = 2, kFarDistance = 12;
constexpr float kStrikeHalfWidth = 0.75f;

}  // namespace

ZhuziAI::ZhuziAI() : ChaserAI(kBambooMonster) {}

void ZhuziAI::Bind(engine::Fields& field) {
    ChaserAI::Bind(field);
    field("zhuziHome", zhuziHome);
}

void ZhuziAI::BeActive(engine::Vec3 homePos) {
    Reset(homePos);
    SetGait(Gait::Idle);
    betTime = kFirstDecisionSeconds;
    // It is put in danger on waking, so it needs no hit or approach to start the chase.
    BeDanger();
    Growl();
}

void ZhuziAI::Decide() {
    const float distance = DistanceToPlayer();
    if (distance < kRushDistance) return SetGait(Gait::Run);
    // Nearer than 12 units, draws of 0 to 6 lead to ToAttack and higher ones to a pause. Farther
    // away, 0 to 8 do, so it pauses less often.
    if (engine::Random::Range(0, 10) >= (distance < kFarDistance ? 7 : 9)) return SetGait(Gait::Idle);
    ToAttack();
}

void ZhuziAI::ToAttack() {
    // The strike flies along x only, so the two must nearly share a z. At 3.0 and 3.5 they are
    // lined up, at 3.0 and 4.0 they are not, and it runs.
    const bool linedUp = std::abs(PlayerPosition().z - Position().z) <= kStrikeHalfWidth;
    SetGait(linedUp ? Gait::Idle : Gait::Run);
    // Must follow SetGait, which clears the attack flag.
    anim->SetBool(Anim::DoAttack, linedUp);
}

void ZhuziAI::SetGait(Gait gait) {
    ChaserAI::SetGait(gait);
    anim->SetBool(Anim::DoAttack, false);
}

void ZhuziAI::ProduceTheAttack() {
    zhuziHome->AttackProduce(Position(), faceRight);
}

void ZhuziAI::TakeHit(int num, engine::Vec3 hitPoint) {
    damage += num;
    if (damage < damageMax) {
        PushAwayFrom(hitPoint);
        HitTheAnimal();
        betTime = engine::Random::Range(0.5f, 1.f);
        return;
    }
    isDie = true;
    OutOfDanger();
    anim->SetBool(Anim::DoDie, true);
    zhuziHome->ZhuziguaiDie(Position());
    RecordHomeAsEmpty();
}

void ZhuziLook::OnAnimationEvent(std::string_view name) {
    if (name == "ProduceTheAttack") Owner().GetInParents<ZhuziAI>()->ProduceTheAttack();
}
