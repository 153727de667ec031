/*
 * Adds swimming and the catching lesson to the common prey behaviour. For the lesson,
 * SetTrainFrogPosition fixes a point and TrainOnCome starts the walk to it. IdleWalk then replaces
 * wandering with that walk, while fright still goes through PreyAI.
 */
#include "animals/prey/FrogAI.h"

#include "animals/prey/Frighteners.h"
#include "core/Anim.h"
#include "core/GameData.h"
#include "core/Speed.h"
#include "engine/animation/Animator.h"
#include "hud/LookTextManager.h"
#include "level/LevelRules.h"
#include "progress/TrainManager.h"

namespace {

constexpr PreyKind FrogGiving(Wuping item) {
    return {
        .speed = Speed::FrogSpeed, .item = item, .frightenedBy = Frighteners::kHunters, .calls = true, .wades = true};
}

constexpr PreyKind kFrog = FrogGiving(Wuping::FrogObject);
constexpr PreyKind kGhostFrog = FrogGiving(Wuping::FrogHuangquan);
constexpr float kSettleDistance = 0.2f;

}  // namespace

FrogAI::FrogAI() : PreyAI(kFrog) {}
FrogHqAI::FrogHqAI() : FrogAI(kGhostFrog) {}

void FrogAI::OnTriggerEnter(engine::Collider& other) {
    PreyAI::OnTriggerEnter(other);
    if (!isDie && IsPlayerBody(other) && TrainManager::IsAt(TrainStep::CatchFrog))
        LookTextManager::instance->ShowLookText(LangKey::AwayFromFrog);
}

void FrogAI::SyncDoingCaiji() {
    PreyAI::SyncDoingCaiji();
    TrainManager::Report(TrainStep::CatchFrog);
}

void FrogAI::EnterWater() {
    PreyAI::EnterWater();
    anim->SetBool(Anim::DoSwim, true);
}

void FrogAI::OutWater() {
    PreyAI::OutWater();
    anim->SetBool(Anim::DoSwim, false);
}

void FrogAI::SetTrainFrogPosition(engine::Vec3 pos) {
    if (!Level::Rules().lesson) return;
    stayPosition = pos;
    isTrain = true;
    Owner().SetPosition(pos);
    preMove = {0, 0};
}

// ToRun raises the animator's speed value, which IsAfoot reads, and IdleWalk walks to the point
// just while that holds. preMove stays zero so that ToMove, which runs after IdleWalk, does not
// add a second step.
void FrogAI::TrainOnCome() {
    if (!TrainManager::IsAt(TrainStep::CatchFrog)) return;
    ToRun();
    SetFaceRight(false);
    preMove = {0, 0};
}

void FrogAI::IdleWalk() {
    if (!isTrain) return PreyAI::IdleWalk();
    if (!IsAfoot()) return;
    StepTowards(stayPosition);
    // Within 0.2 of the point it is put exactly there and ToIdle ends the walk; otherwise the next
    // step goes on towards it.
    if (engine::Distance(Position(), stayPosition) >= kSettleDistance) return;
    Owner().SetPosition(stayPosition);
    ToIdle();
    preMove = {0, 0};
}
