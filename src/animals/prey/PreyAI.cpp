/*
 * Drives small prey from a PreyKind table entry plus a few virtual hooks. In OnStep, IdleWalk or
 * DangerWalk sets the heading and ToMove then carries it out, unless OnlineAnimalUpdate has
 * already moved a copy that follows the host. BeDanger switches to flight, and SetGone ends it by
 * hiding the animal and putting it back at home. The animator's speed value doubles as the record
 * of whether it is walking.
 */
#include "animals/prey/PreyAI.h"

#include <algorithm>

#include "core/Anim.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kWanderRange = 5;
constexpr float kWalkSeconds = 1, kStandSeconds = 10, kFleeSeconds = 2;

}  // namespace

// The entry is held by reference, so it must outlive the animal; a temporary PreyKind would not
// do.
PreyAI::PreyAI(const PreyKind& kind) : kind(kind) {
    speed = kind.speed;
}

void PreyAI::OnStep() {
    if (isDie || OnlineAnimalUpdate()) return;
    ifDanger ? DangerWalk() : IdleWalk();
    ToMove();
}

bool PreyAI::OnlineAnimalUpdate() {
    if (!Player2NotControl()) return false;
    if (!IsAtOnlineTarget()) {
        speed = kind.speed * (myOnlineStatus->status == AnimalStatus::Running ? kind.fleeFactor : 1);
        StepTowards(myOnlineStatus->targetPos);
        ToRun();
    } else if (IsAfoot()) {
        ToIdle();
    }
    return true;
}

void PreyAI::IdleWalk() {
    if (!IsTimeToDecide()) return;
    DrawWanderHeading(homePosition, kWanderRange);
    idleWalkTime = WantsToMove() ? kWalkSeconds : kStandSeconds;
    if (!WantsToMove()) ToIdle();
    MoveOnlineAnimals();
}

void PreyAI::DangerWalk() {
    if (!IsTimeToDecide()) return;
    // The refuge is aimed at afresh every 2 seconds, and setting idleWalkTime to 0 in BeDanger
    // brings the first aim forward.
    RunFor(Refuge());
    idleWalkTime = kFleeSeconds;
    MoveOnlineAnimals();
}

void PreyAI::ToMove() {
    if (!WantsToMove()) return;
    StepAhead();
    ToRun();
}

void PreyAI::ToIdle() {
    Call();
    anim->speed = 1;
    anim->SetFloat(Anim::Speed, 0);
}

void PreyAI::ToRun() {
    // Legs keep pace with the body: a fleeFactor of 2 plays the animation at double rate, and
    // ToIdle sets it back to 1.
    anim->speed = speed / kind.speed;
    if (!IsAfoot()) anim->SetFloat(Anim::Speed, 1);
}

bool PreyAI::IsAfoot() const {
    return anim->GetFloat(Anim::Speed) > 0;
}

void PreyAI::Call() {
    if (kind.calls) SoundUtil::Play(audioSource);
}

void PreyAI::OnTriggerEnter(engine::Collider& other) {
    OfferCarcass(other, true);
    if (!other.IsTrigger() && std::ranges::count(kind.frightenedBy, other.Tag()) > 0) BeDanger();
}

void PreyAI::OnTriggerExit(engine::Collider& other) {
    OfferCarcass(other, false);
}

void PreyAI::BeActive(engine::Vec3 homePos) {
    homePosition = homePos;
    speed = kind.speed;
    anim->speed = 1;
    // Death may have changed the circle to the carcass size, so the living radius is set again.
    if (WarningRadius() > 0) yujingCircle->SetRadius(WarningRadius());
    lastSeaEnterHashCode.clear();
    OutWater();
    Revive(homePos);
    MarkOnMap(Item());
}

void PreyAI::BeDanger() {
    if (isDie || OnlineAnimalActionCheck(kFrightAction)) return;
    ifDanger = true;
    idleWalkTime = 0;
    speed = kind.speed * kind.fleeFactor;
    Call();
}

// Calm prey is left alone, so just a fleeing animal can vanish this way.
void PreyAI::SetGone() {
    if (!ifDanger) return;
    ifDanger = false;
    speed = kind.speed;
    Owner().SetActive(false);
    Owner().SetPosition(homePosition);
    // Water areas are not told of a body that vanishes; those at the burrow will meet it again when it comes out.
    lastSeaEnterHashCode.clear();
    OutWater();
    MoveOnlineAnimals();
}

void PreyAI::BeDie(DieType dieType) {
    if (isDie) return;
    LieDead(CarcassRadius());
    RecordHomeAsEmpty();
    CheckCatchDieType(dieType, Item());
    MoveOnlineAnimals();
}

// Kinds with a warning radius swap it for the carcass size; the others keep the circle they have.
float PreyAI::CarcassRadius() const {
    return WarningRadius() > 0 ? kCarcassRadius : yujingCircle->Radius();
}

void PreyAI::BeCatch() {
    CatchIfBagHasRoom();
}

void PreyAI::SyncDoingCaiji() {
    isDie = ifDanger = false;
    // The bag may get something other than what the kill counted as: a frog counts as FrogObject
    // but gives FrogMeatFresh.
    PutInBag(ItemInBag());
}

void PreyAI::EnterWater() {
    inWater = true;
    if (kind.wades) SetSubmerged(true);
}

void PreyAI::OutWater() {
    inWater = false;
    if (kind.wades) SetSubmerged(false);
}

void PreyAI::ShowAnimStatusOnline() {
    if (!isDie) return;
    RemoveAnimalMap();
    LieDead(CarcassRadius());
}
