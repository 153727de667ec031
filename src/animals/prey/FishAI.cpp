/*
 * Moves a fish by short decisions: IdleWalk picks a heading and how long to keep it, and StepAhead
 * carries it out in between. BeDanger raises the speed and starts a countdown that OnStep runs
 * down until CalmDown restores the calm pace. The second player's copy skips this and follows
 * myOnlineStatus. BeActive resets the fright, the float's hold and the water state before the fish
 * is shown again.
 */
#include "animals/prey/FishAI.h"

#include "animals/TreasureMapGems.h"
#include "core/Anim.h"
#include "core/Speed.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "player/people/FishingLine.h"
#include "player/throwing/ThrowManager.h"

namespace {

constexpr float kFleeSpeed = 2 * Speed::FishSpeed;
constexpr float kFrightSeconds = 5;
constexpr float kSwimSeconds = 1, kRestSeconds = 3;
constexpr float kFloatSightDistance = 5;
constexpr float kFloatSettledSecondsLeft = 25;

}  // namespace

FishAI::FishAI() {
    speed = Speed::FishSpeed;
}

void FishAI::Bind(engine::Fields& field) {
    BaseAI::Bind(field);
    field("fishType", fishType);
    field("distance", distance);
    field.Optional("smokeObj", smokeObj);
}

// While a float holds the fish, its fright timer and its following of the host stand still too.
// CalmDown runs before IdleWalk, so a decision in the same step already uses the calm speed.
void FishAI::OnStep() {
    if (fishingStopMove || isDie) return;
    if (Player2NotControl()) return FollowHost();
    if (dangerTime > 0) {
        dangerTime -= engine::Time::Delta();
        if (dangerTime <= 0) CalmDown();
    }
    IdleWalk();
    StepAhead();
}

void FishAI::FollowHost() {
    if (IsAtOnlineTarget()) return;
    speed = myOnlineStatus->status == AnimalStatus::Running ? kFleeSpeed : Speed::FishSpeed;
    StepTowards(myOnlineStatus->targetPos);
}

void FishAI::CalmDown() {
    ifDanger = false;
    dangerTime = 0;
    speed = Speed::FishSpeed;
}

void FishAI::IdleWalk() {
    if (!IsTimeToDecide()) return;
    if (!SeesFloat()) {
        DrawWanderHeading(centerPos, distance);
    } else if (engine::Random::Range(0, 10) >= 8) {
        // Rolls run from 0 to 9, so 8 and 9 send it to the float: about one decision in five.
        HeadFor(survivor::Line().GetFishingPosition());
    } else {
        preMove = {0, 0};
    }
    // A frightened fish that drew no heading decides again after 1 second instead of 3. When it
    // does swim, the animator's value is 1 at the calm speed and 2 in flight.
    idleWalkTime = WantsToMove() || ifDanger ? kSwimSeconds : kRestSeconds;
    anim->SetFloat(Anim::Speed, WantsToMove() ? speed / Speed::FishSpeed : 0);
    MoveOnlineAnimals();
}

bool FishAI::SeesFloat() const {
    const FishingLine& line = survivor::Line();
    return line.IsCasting() && line.SecondsLeft() < kFloatSettledSecondsLeft &&
           engine::Distance(line.GetFishingPosition(), Position()) < kFloatSightDistance;
}

void FishAI::OnTriggerEnter(engine::Collider& other) {
    OfferCarcass(other, true);
    if (inWater && IsPlayerBody(other)) BeDanger();
}

void FishAI::OnTriggerExit(engine::Collider& other) {
    OfferCarcass(other, false);
}

void FishAI::BeActive(engine::Vec3 homePos) {
    centerPos = homePos;
    CalmDown();
    fishingStopMove = false;
    lastSeaEnterHashCode.clear();
    EnterWater();
    SetSubmerged(true);
    ShowSmoke(false);
    Revive(homePos);
    MarkOnMap(fishType);
    produceDiamond = fishType == Wuping::SanwenyuObj && TreasureMapGems::kInSalmon.IsCarriedFrom(homePos);
}

// Another fright starts the 5 seconds afresh. Setting idleWalkTime to 0 lets the next IdleWalk
// choose at once, and it is that decision which reports the flight through MoveOnlineAnimals.
void FishAI::BeDanger() {
    if (isDie || OnlineAnimalActionCheck(kFrightAction)) return;
    fishingStopMove = false;
    ShowSmoke(true);
    ifDanger = true;
    dangerTime = kFrightSeconds;
    idleWalkTime = 0;
    speed = kFleeSpeed;
}

void FishAI::BeDie(DieType dieType) {
    if (isDie) return;
    LieDead(yujingCircle->Radius());
    RecordHomeAsEmpty();
    CheckCatchDieType(dieType, fishType);
    if (dieType == DieType::Fork) ThrowManager::instance->ShowAnimalBloods(Position());
    MoveOnlineAnimals();
}

void FishAI::BeCatch() {
    CatchIfBagHasRoom();
}

void FishAI::SyncDoingCaiji() {
    PutInBag(fishType);
    if (produceDiamond) TreasureMapGems::kInSalmon.Find();
}

void FishAI::ShowSmoke(bool shown) {
    if (smokeObj) smokeObj->SetActive(shown);
}

void FishAI::ShowAnimStatusOnline() {
    if (isDie || myOnlineStatus->status == AnimalStatus::Running) ShowSmoke(true);
    if (!isDie) return;
    RemoveAnimalMap();
    LieDead(yujingCircle->Radius());
}
