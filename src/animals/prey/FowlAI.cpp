/*
 * Runs a bird through three states: pottering on the ground or water, a short delay after a
 * startle, and a timed flight that ends in BeHidden. OnTriggerEnter sets dangerTime, OnStep counts
 * it down and calls BeDanger, and that sets dangerLastTime for the flight. SetAirborne keeps
 * speed, animation and shadow in step, and Climb relies on the speed it sets. Drop makes the
 * carcass for both a local kill and one learned from the host.
 */
#include "animals/prey/FowlAI.h"

#include "animals/WifeHints.h"
#include "core/Anim.h"
#include "core/SoundUtil.h"
#include "core/Speed.h"
#include "core/Tags.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "player/throwing/ThrowManager.h"

namespace {

constexpr float kFlightSpeed = 10 * Speed::YeyaSpeed;
constexpr float kFlightSeconds = 2;
constexpr float kWalkSeconds = 1, kStandSeconds = 3;
constexpr float kWarningRadius = 2.4f, kDeadRadius = 0.4f;

}  // namespace

FowlAI::FowlAI(Wuping marker, bool swims) : marker(marker), swims(swims) {
    speed = Speed::YeyaSpeed;
}

void FowlAI::Bind(engine::Fields& field) {
    BaseAI::Bind(field);
    field("fishType", fishType);
    field("distance", distance);
    field("yeyaIdleClip", yeyaIdleClip);
    field("yeyaFlyClip", yeyaFlyClip);
}

void FowlAI::OnStep() {
    if (isDie) return;
    if (dangerTime > 0) {
        dangerTime -= engine::Time::Delta();
        if (dangerTime <= 0) BeDanger();
    }
    if (Player2NotControl()) return FollowHost();
    if (!ifDanger) {
        IdleWalk();
        return StepAhead();
    }
    Climb();
    dangerLastTime -= engine::Time::Delta();
    if (dangerLastTime > 0) return;
    // Flying off does not call RecordHomeAsEmpty, as BeDie does, so an escaped bird is not counted
    // as killed.
    BeHidden();
    MoveOnlineAnimals();
}

void FowlAI::FollowHost() {
    if (myOnlineStatus->status == AnimalStatus::Running) {
        // Speed has to be set before Climb reads it, because the copy may still have its walking
        // speed.
        SetAirborne(true);
        return Climb();
    }
    const bool walking = !IsAtOnlineTarget();
    anim->SetFloat(Anim::Speed, walking ? 1 : 0);
    speed = Speed::YeyaSpeed;
    if (walking) StepTowards(myOnlineStatus->targetPos);
}

void FowlAI::IdleWalk() {
    if (!IsTimeToDecide()) return;
    DrawWanderHeading(centerPos, distance);
    idleWalkTime = WantsToMove() ? kWalkSeconds : kStandSeconds;
    anim->SetFloat(Anim::Speed, WantsToMove() ? 1 : 0);
    if (!WantsToMove()) Play(yeyaIdleClip);
    MoveOnlineAnimals();
}

void FowlAI::SetAirborne(bool airborne) {
    speed = airborne ? kFlightSpeed : Speed::YeyaSpeed;
    anim->SetBool(Anim::DoFly, airborne);
    anim->SetFloat(Anim::Speed, 0);
    if (shadow) shadow->SetEnabled(!airborne);
}

// The direction is not normalised: sideways it moves at the full speed and upwards at half of it.
// At flight speed, 2 seconds take it 20 times YeyaSpeed to the side and 10 times up.
void FowlAI::Climb() {
    Owner().Translate(engine::Vec3(faceRight ? 1 : -1, 0.5f, 0) * (speed * engine::Time::Delta()));
}

void FowlAI::OnTriggerEnter(engine::Collider& other) {
    OfferCarcass(other, true);
    if (isDie || !IsStartledBy(other)) return;
    idleWalkTime = 0;
    // The bird goes on pottering through this delay of 0.1 to 0.5 seconds, so it may still turn
    // and take off the other way.
    dangerTime = engine::Random::Range(0.1f, 0.5f);
}

void FowlAI::OnTriggerExit(engine::Collider& other) {
    OfferCarcass(other, false);
}

void FowlAI::BeActive(engine::Vec3 homePos) {
    centerPos = homePos;
    dangerTime = dangerLastTime = idleWalkTime = 0;
    SetAirborne(false);
    anim->SetBool(Anim::DoSwim, swims);
    SetSubmerged(false);
    // Drop shrinks this same circle to 0.4, so a revived bird needs its warning radius back.
    yujingCircle->SetRadius(kWarningRadius);
    Revive(homePos);
    Play(yeyaIdleClip);
    MarkOnMap(marker);
}

void FowlAI::BeHidden() {
    RemoveAnimalMap();
    BaseAI::BeHidden();
}

void FowlAI::BeDanger() {
    if (isDie || OnlineAnimalActionCheck(kFrightAction)) return;
    // A bird can be startled again in the air, which renews its 2 seconds of flight; the test of
    // ifDanger keeps it from splashing a second time.
    if (swims && !ifDanger) ThrowManager::instance->ShowWaterSlash(Position());
    ifDanger = true;
    // Clears a delay still running when BeDanger is called directly, or OnStep would start the
    // flight over when it ran out.
    dangerTime = 0;
    dangerLastTime = kFlightSeconds;
    SetAirborne(true);
    audioSource->clip = yeyaFlyClip;
    SoundUtil::PlayLoop(audioSource);
    MoveOnlineAnimals();
}

void FowlAI::BeDie(DieType dieType) {
    if (isDie) return;
    Drop();
    RecordHomeAsEmpty();
    CheckCatchDieType(dieType, fishType);
    MoveOnlineAnimals();
}

void FowlAI::Drop() {
    LieDead(kDeadRadius);
    swims ? SetSubmerged(true) : SetAirborne(false);
    // The flight sound loops, so it would play on over the carcass.
    SoundUtil::Stop(audioSource);
}

void FowlAI::BeCatch() {
    CatchIfBagHasRoom();
}

void FowlAI::SyncDoingCaiji() {
    PutInBag(fishType);
}

void FowlAI::ShowAnimStatusOnline() {
    if (!isDie) return;
    RemoveAnimalMap();
    Drop();
}

void ChujiAI::BeActive(engine::Vec3 homePos) {
    FowlAI::BeActive(homePos);
    HaveWifeAnnounce(WifeHints::kCrispVoice);
}

bool ChujiAI::IsStartledBy(const engine::Collider& other) const {
    return IsPlayerBody(other) || (!other.IsTrigger() && other.HasTag(Tags::PlayerSefra));
}
