/*
 * Moves the strange fish about its pool and settles what a catch yields. Each decision in IdleWalk
 * picks a wander heading, the float or a rest, and OnStep carries it out unless the fish is
 * stopped or dead. Both the lure and the catch go by taskEnd, the fish's own copy of the stage, so
 * whoever shows the fish must hand it the stage.
 */
#include "quests/family/HideTaskGhostFishAI.h"

#include <algorithm>

#include "core/Anim.h"
#include "core/Speed.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "hud/LookDetailNewManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/people/FishingLine.h"
#include "player/voice/PeopleSound.h"
#include "quests/HideTaskManager.h"
#include "quests/family/FamilyQuests.h"

using namespace FamilyQuests;

namespace {

constexpr float kSwimSeconds = 1, kRestSeconds = 3;
constexpr float kFloatSightDistance = 5;
constexpr float kFloatSettledSecondsLeft = 25;
/// Fat fish eaten at the catch take it at most this far.
constexpr int kMostFedAtCatch = 9;

}  // namespace

HideTaskGhostFishAI::HideTaskGhostFishAI() {
    speed = Speed::FishSpeed;
}

void HideTaskGhostFishAI::Bind(engine::Fields& field) {
    BaseAI::Bind(field);
    field("centerPos", centerPos);
    field("distance", distance);
    field.State("taskEnd", taskEnd);
    field.State("fishingStopMove", fishingStopMove);
}

void HideTaskGhostFishAI::OnStep() {
    if (fishingStopMove || isDie) return;
    IdleWalk();
    StepAhead();
}

void HideTaskGhostFishAI::IdleWalk() {
    if (!IsTimeToDecide()) return;
    if (!SeesFloat()) {
        DrawWanderHeading(centerPos, distance);
    } else if (engine::Random::Range(0, 10) > 7) {
        HeadFor(survivor::Line().GetFishingPosition());
    } else {
        preMove = {0, 0};
    }
    // The condition is the whole of "wants to move or in danger", so a fish in danger decides
    // again after 1 s even if it stands still.
    idleWalkTime = WantsToMove() || ifDanger ? kSwimSeconds : kRestSeconds;
    anim->SetFloat(Anim::Speed, WantsToMove() ? 1.f : 0.f);
}

bool HideTaskGhostFishAI::SeesFloat() const {
    const FishingLine& line = survivor::Line();
    // A float draws the fish only when fewer than 25 seconds of the cast are left, not right after
    // it lands.
    return taskEnd == FishTaken && line.IsCasting() && line.SecondsLeft() < kFloatSettledSecondsLeft &&
           engine::Distance(line.GetFishingPosition(), Position()) < kFloatSightDistance;
}

void HideTaskGhostFishAI::BeActive(engine::Vec3 homePos) {
    centerPos = homePos;
    fishingStopMove = false;
    idleWalkTime = 0;
    lastSeaEnterHashCode.clear();
    Revive(homePos);
    EnterWater();
    SetSubmerged(true);
}

void HideTaskGhostFishAI::BeDanger() {
    if (isDie) return;
    fishingStopMove = false;
    idleWalkTime = 0;
}

void HideTaskGhostFishAI::BeCatch() {
    if (taskEnd != FishTaken) {
        fishingStopMove = false;
        return;
    }
    HandWupingManager& hand = *HandWupingManager::instance;
    RaiseFish(FishCaught);
    hand.AddHandThing(Wuping::HungryStrangeFish, 1);
    LookDetailNewManager::instance->GetOneWuping(Wuping::HungryStrangeFish, 1);
    if (const int gray = hand.GetHandThingNum(Wuping::GrayHungryStrangeFish); gray > 0) {
        hand.RemoveHandThing(Wuping::GrayHungryStrangeFish, gray);
    }
    survivor::Sounds().PlayCaijiAudioNoLoop();
    if (const int fat = hand.GetHandThingNum(Wuping::FeiyuFresh); fat > 0) {
        // Fat fish already held are fed at once: two give 3 + 2 = 5. Eight would give 11 but are
        // capped at 9, below FishSated, though all eight are used up.
        HideTaskManager::instance->SetTaskToEnd(HideTask::StrangeFish, std::min(FishCaught + fat, kMostFedAtCatch));
        hand.RemoveHandThing(Wuping::FeiyuFresh, fat);
    }
    // Keeps the copy in step with the line, so another catch cannot award the fish again.
    taskEnd = FishCaught;
    Owner().SetActive(false);
}
