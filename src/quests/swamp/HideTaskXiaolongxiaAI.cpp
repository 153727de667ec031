/*
 * Moves a crayfish about its home and speeds it up for a while when the player touches it. OnStep
 * first counts down the fright, then lets IdleWalk choose a heading and StepAhead carry it out.
 * BeDanger and CalmDown switch speed, flag and timer together.
 */
#include "quests/swamp/HideTaskXiaolongxiaAI.h"

#include "core/Anim.h"
#include "core/OnlineConstants.h"
#include "core/Speed.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "level/LevelRules.h"
#include "quests/HideTaskManager.h"

namespace {

constexpr float kCrawlSpeed = Speed::FishSpeed, kFleeSpeed = 2 * Speed::FishSpeed;
constexpr float kFrightSeconds = 5;
constexpr float kCrawlSeconds = 1, kRestSeconds = 3;
constexpr int kLineStarted = 1;

}  // namespace

HideTaskXiaolongxiaAI::HideTaskXiaolongxiaAI() {
    speed = kCrawlSpeed;
}

void HideTaskXiaolongxiaAI::Bind(engine::Fields& field) {
    BaseAI::Bind(field);
    field("fishType", fishType);
    field("distance", distance);
    centerPos = Position();
}

void HideTaskXiaolongxiaAI::OnStep() {
    if (isDie) return;
    if (dangerTime > 0) {
        dangerTime -= engine::Time::Delta();
        if (dangerTime <= 0) CalmDown();
    }
    IdleWalk();
    StepAhead();
}

void HideTaskXiaolongxiaAI::CalmDown() {
    ifDanger = false;
    dangerTime = 0;
    speed = kCrawlSpeed;
}

void HideTaskXiaolongxiaAI::IdleWalk() {
    if (!IsTimeToDecide()) return;
    DrawWanderHeading(centerPos, distance);
    // A frightened crayfish decides again after 1 second even when it does not want to move,
    // instead of resting for 3.
    idleWalkTime = WantsToMove() || ifDanger ? kCrawlSeconds : kRestSeconds;
    // The animation follows the speed: 1 when crawling, 2 when fleeing, 0 at rest.
    anim->SetFloat(Anim::Speed, WantsToMove() ? speed / kCrawlSpeed : 0);
}

void HideTaskXiaolongxiaAI::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerBody(other)) return;
    // Fright comes before the quest checks, so it flees on levels without the line and on the
    // second player's game too.
    BeDanger();
    if (!Level::HasQuest(HideTask::Catch100Longxia) || OnlineConstants::IsSecondPlayer()) return;
    HideTaskManager& quests = *HideTaskManager::instance;
    if (quests.GetTaskEnd(HideTask::Catch100Longxia) == 0) {
        quests.SetTaskToEndWithPoint(HideTask::Catch100Longxia, kLineStarted);
    }
}

void HideTaskXiaolongxiaAI::BeActive(engine::Vec3 homePos) {
    // Home is set anew, as wandering is measured from it, and any fright left from an earlier life
    // is cleared.
    centerPos = homePos;
    CalmDown();
    lastSeaEnterHashCode.clear();
    Revive(homePos);
    SetSubmerged(true);
    EnterWater();
}

void HideTaskXiaolongxiaAI::BeDanger() {
    ifDanger = true;
    dangerTime = kFrightSeconds;
    // Drops the rest of the current wait, so that it need not sit out a rest before fleeing.
    idleWalkTime = 0;
    speed = kFleeSpeed;
}
