/*
 * Moves the survivor and switches him between idling, running, sitting, sleeping and gathering.
 * Steering is stored in Walking; ToMove turns it into a step, starts the run if he was standing,
 * and passes the step to MoveBy. The pose methods set the animator flags, the body, the movement
 * lock and the steering together, then tell the server. Several of them return early for a
 * collapsed or swimming survivor, so callers that depend on the lock set it themselves.
 */
#include <algorithm>

#include "core/Anim.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/people/Rules.h"
#include "player/people/Walking.h"
#include "player/tools/ToolManager.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/TrainManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/fire/FireWupi.h"

using engine::Vec3;

namespace {

// Stamina 1600 gives PeopleSpeed itself, 2000 adds 0.1 and 800 takes off 0.2, before the limits
// apply.
float LandSpeed(float stamina) {
    constexpr float kRested = 1600;
    constexpr float kStaminaPerUnit = 4000;
    return std::clamp(Speed::PeopleSpeed + (stamina - kRested) / kStaminaPerUnit, Speed::PeopleSpeedMin,
                      Speed::PeopleSpeedMax);
}

}  // namespace

// The first match wins: petrified overrides aiming and wading, and stamina counts just on land
// with no aim taken. Step uses the stored pace, so a change in any of these shows after the next
// call.
void Walking::SetPace(bool aiming, bool wading, float stamina) {
    if (petrified) {
        pace = Speed::PeopleSpeedVerySlow / 2;
    } else if (aiming && wading) {
        pace = fastInWater ? Speed::PeopleSpeedVerySlowAdd : Speed::PeopleSpeedVerySlow;
    } else if (aiming || wading) {
        pace = fastInWater ? Speed::PeopleSpeedSlowAdd : Speed::PeopleSpeedSlow;
    } else {
        pace = LandSpeed(stamina);
    }
}

// Normalizing makes a diagonal no faster than a straight walk: steering (1, 1) and (3, 3) give the
// same step.
engine::Vec3 Walking::Step(float extra) const {
    return engine::Normalized(Vec3(steerX, 0, steerZ)) * (pace + extra) * engine::Time::Delta();
}

void PeoplePlayer::ResetSpeed() {
    walking.SetPace(aim.IsAiming(), water.IsWading(), HealthManager::instance->myTiliNum);
}

void PeoplePlayer::ToMove() {
    if (harm.HasCollapsed() || attention.IsLocked()) return;
    if (!walking.IsSteered()) {
        // A zero step still lets the boat's drift carry him.
        if (water.IsOnBoat()) MoveBy(Vec3(0));
        return;
    }

    const Vec3 step = walking.Step(wardrobe.Protects().speed);
    // Must run before DoSit is cleared below: LeaveSeat, called from ToRun, returns early without
    // that flag and would not get him up from the bed.
    if (anim->GetFloat(Anim::Speed) == 0) ToRun();
    if (!aim.IsAiming()) FaceAlong(step.x);
    anim->SetBool(Anim::DoSit, false);
    // Walking costs no stamina during a pending action or once 1 or less is left; TiringDue is not
    // even asked then.
    if (!pending.IsAny() && HealthManager::instance->myTiliNum > 1 && walking.TiringDue()) {
        Cost(TinengChange::TiliChange, 1);
    }

    // These two walks go on even while the movement lock is set.
    if (walking.CanMove() || pending.Is(PendingAction::WalkToDrop) || pending.Is(PendingAction::WalkToBuild)) {
        MoveBy(step);
        PlayFootsteps();
    }
    if (aim.IsAiming()) actionTail->ForeachDraw();
}

void PeoplePlayer::MoveBy(Vec3 offset) {
    charController->Move(offset + water.BoatDrift());
    // Only a scripted ride, which disables the controller, may hold him above the ground.
    if (charController->IsEnabled()) Owner().SetPosition({Position().x, 0, Position().z});
    // Comes last, so that the boat is brought to his final position.
    BringBoatAlong();
}

// Starts a sound once and remembers it by the wake or the footsteps flag. ToIdle clears both, so
// the next walk starts the sound again.
void PeoplePlayer::PlayFootsteps() {
    if (water.IsWading()) {
        if (water.IsSwimming() || water.ShowsWake()) return;
        water.ShowWake(true);
        peopleSound->PlayWalkWaterAudio();
    } else if (!walking.FootstepsPlay()) {
        walking.SetFootsteps(true);
        peopleSound->PlayWalkGrassAudio();
    }
}

void PeoplePlayer::SetDirection(Vec3 direction) {
    walking.Steer(direction.x, direction.z);
}

void PeoplePlayer::ToIdle() {
    // Swimmers outside a boat and the collapsed keep their state, including the movement lock.
    if ((water.IsSwimming() && !water.IsAboard()) || harm.HasCollapsed()) return;
    avatar.SetWalking(false);
    peopleSound->EndAudio();
    LeaveSeat();
    anim->SetFloat(Anim::Speed, 0);
    for (const auto flag : {Anim::DoCai, Anim::DoSleep, Anim::DoDrink, Anim::DoSwim}) anim->SetBool(flag, false);
    rigidBody->kinematic = true;
    // Anyone who wants him held must lock movement after ToIdle, as StopMove does.
    walking.SetCanMove(true);
    walking.SetFootsteps(false);
    SetDirection({});
    work.ShowWater(false);
    water.ShowWake(false);
    ActionTypeSubmitToServer(OnlineActionType::ToIdle);
}

void PeoplePlayer::ToRun() {
    constexpr float kSecondsToLeaveCamp = 1;
    if (harm.HasCollapsed()) return;
    if (fishingLine.IsCasting() && !OnlineConstants::IsSecondPlayer()) EndFishingAction();
    if (water.IsSwimming()) return;
    avatar.SetWalking(true);
    // Aboard he counts as walking but keeps his pose, seat and collider.
    if (water.IsAboard()) return;

    LeaveSeat();
    anim->SetFloat(Anim::Speed, 1);
    for (const auto flag : {Anim::DoCai, Anim::DoSleep, Anim::DoSwim}) anim->SetBool(flag, false);
    rigidBody->kinematic = avatar.IsOn();
    // A radius below the standing one means that he has been sitting; it is restored a second
    // later, to give him time to step away.
    if (charController->Radius() < kStandingRadius) {
        After(kSecondsToLeaveCamp, [this] { CheckIfInYingdiIdle(); });
        if (around.Camp() && walking.JustLayDown()) around.Camp()->ShowButtonsBySitRun();
    }
    walking.Walks();
    ActionTypeSubmitToServer(OnlineActionType::ToRun);
}

// Clears the sitting flag and gets him up from the bed. Online, his name tag is also taken off the
// bed.
void PeoplePlayer::LeaveSeat() {
    if (!Pose(Anim::DoSit)) return;
    anim->SetBool(Anim::DoSit, false);
    const auto bed = walking.GetUp();
    if (OnlineConstants::IsOnline() && bed) bed->RemoveSleepNameTag();
}

void PeoplePlayer::ToSit() {
    if (harm.HasCollapsed()) return;
    peopleSound->EndAudio();
    anim->SetBool(Anim::DoSleep, false);
    anim->SetBool(Anim::DoSit, true);
    anim->SetFloat(Anim::Speed, 0);
    rigidBody->kinematic = true;
    charController->SetRadius(kSeatedRadius);
    // Sitting does not hold him: steering again makes ToMove start a run.
    walking.SetCanMove(true);
    walking.SetFootsteps(false);
    SetDirection({});
    ActionTypeSubmitToServer(OnlineActionType::ToSit);
}

// With the avatar on, this sets position and pose without touching bed, buttons or tools.
// Otherwise he is laid down first, and in a level one who cannot sleep yet sits and is offered the
// fast-play button instead.
void PeoplePlayer::ToSleep(Vec3 newPos, engine::Ref<BaseYingdiWupi> sleepYingdi) {
    if (hands.IsHuobaInHand()) HuobaEndTime();
    Owner().SetPosition(newPos);
    SetDirection({});

    if (!avatar.IsOn()) {
        walking.LayDown(sleepYingdi);
        if (around.Camp()) around.Camp()->HideButtons();
        if (around.Fire()) around.Fire()->SetButtonsHide();
        ToolManager::instance->SwitchHuoba(HandThing::None);
        if (!IsInLevel()) {
            if (TrainManager::IsAt(TrainStep::Sleep)) TrainManager::instance->SleepToWakeUp();
        } else if (!HealthManager::instance->CanSleep()) {
            ToSit();
            ActionManager::instance->ShowFastPlayBtn();
            return;
        }
        peopleSound->PlaySleepAudio();
    }

    anim->SetBool(Anim::DoSleep, true);
    anim->SetBool(Anim::DoSit, false);
    rigidBody->kinematic = true;
    walking.SetCanMove(false);
    CheckDouliStatus(false);
    ActionTypeSubmitToServer(OnlineActionType::ToSleep);
}

void PeoplePlayer::ToCaiji() {
    if (!avatar.IsOn() && DoingSomething()) return;
    StandAndGather();
    ActionTypeSubmitToServer(OnlineActionType::ToCaiji);
}

void PeoplePlayer::StandAndGather() {
    // StopMove goes through ToIdle, which clears DoCai, so the pose has to be set afterwards.
    StopMove();
    SetWorkPose(Anim::DoCai);
}

// Leaves the movement lock and the other work flags as they are.
void PeoplePlayer::SetWorkPose(std::string_view flag) {
    anim->SetFloat(Anim::Speed, 0);
    anim->SetBool(Anim::DoSit, false);
    anim->SetBool(flag, true);
}

void PeoplePlayer::StopMove() {
    ToIdle();
    walking.SetCanMove(false);
}

void PeoplePlayer::SetFaceRight(bool right) {
    walking.SetFacesRight(right);
    // Mirrors him by a negative x scale and resets any other scaling to 1.
    Owner().SetScale({right ? 1 : -1, 1, 1});
}

// Turns him towards the target without moving him.
void PeoplePlayer::SetPositionFaceRight(Vec3 target) {
    FaceAlong(target.x - Position().x);
}

// An x of 0 keeps the present side, so walking straight along z does not turn him.
void PeoplePlayer::FaceAlong(float x) {
    if (x != 0 && (x > 0) != walking.GetFaceRight()) SetFaceRight(x > 0);
}

// Checks nothing: it enables the controller and restores the standing radius, undoing both ToSit's
// radius and SetPeopleNoCollider.
void PeoplePlayer::CheckIfInYingdiIdle() {
    charController->SetEnabled(true);
    charController->SetRadius(kStandingRadius);
}

// While the controller is off, MoveBy no longer pins his height to 0.
void PeoplePlayer::SetPeopleNoCollider() {
    charController->SetEnabled(false);
}
