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
#include "player/tools/ToolManager.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/TrainManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/fire/FireWupi.h"

using engine::Vec3;

namespace {

float LandSpeed(float stamina) {
    constexpr float kRested = 1600;
    constexpr float kStaminaPerUnit = 4000;
    return std::clamp(Speed::PeopleSpeed + (stamina - kRested) / kStaminaPerUnit, Speed::PeopleSpeedMin,
                      Speed::PeopleSpeedMax);
}

}  // namespace

void PeoplePlayer::ResetSpeed() {
    if (meidushaSpeed) {
        speed = Speed::PeopleSpeedVerySlow / 2;
    } else if (readyShoot && water.IsWading()) {
        speed = waterFast ? Speed::PeopleSpeedVerySlowAdd : Speed::PeopleSpeedVerySlow;
    } else if (readyShoot || water.IsWading()) {
        speed = waterFast ? Speed::PeopleSpeedSlowAdd : Speed::PeopleSpeedSlow;
    } else {
        speed = LandSpeed(HealthManager::instance->myTiliNum);
    }
}

void PeoplePlayer::ToMove() {
    if (isDie || isTalking) return;
    if (preMoveX == 0 && preMoveY == 0) {
        if (IsOnBoat()) Walk(Vec3(0));
        return;
    }

    const Vec3 step =
        engine::Normalized(Vec3(preMoveX, 0, preMoveY)) * (speed + wardrobe.Protects().speed) * engine::Time::Delta();
    if (anim->GetFloat(Anim::Speed) == 0) ToRun();
    if (!readyShoot) FaceAlong(step.x);
    anim->SetBool(Anim::DoSit, false);
    if (!HasPendingAction() && HealthManager::instance->myTiliNum > 1 && walkDrain.Tick()) {
        Cost(TinengChange::TiliChange, 1);
    }

    if (canMove || willDoneAction == PendingAction::WalkToDrop || willDoneAction == PendingAction::WalkToBuild) {
        Walk(step);
        PlayFootsteps();
    }
    if (readyShoot) actionTail->ForeachDraw();
}

void PeoplePlayer::Walk(Vec3 offset) {
    charController->Move(offset + BoatDrift());
    // Only a scripted ride, which disables the controller, may hold him above the ground.
    if (charController->IsEnabled()) Owner().SetPosition({Position().x, 0, Position().z});
    BringBoatAlong();
}

void PeoplePlayer::PlayFootsteps() {
    if (water.IsWading()) {
        if (water.IsSwimming() || water.ShowsWake()) return;
        water.ShowWake(true);
        peopleSound->PlayWalkWaterAudio();
    } else if (!walkGrass) {
        walkGrass = true;
        peopleSound->PlayWalkGrassAudio();
    }
}

void PeoplePlayer::SetDirection(Vec3 direction) {
    preMoveX = direction.x;
    preMoveY = direction.z;
}

void PeoplePlayer::ToIdle() {
    if ((water.IsSwimming() && !water.IsAboard()) || isDie) return;
    onlineWalkStatus = false;
    peopleSound->EndAudio();
    LeaveSeat();
    anim->SetFloat(Anim::Speed, 0);
    for (const auto flag : {Anim::DoCai, Anim::DoSleep, Anim::DoDrink, Anim::DoSwim}) anim->SetBool(flag, false);
    rigidBody->kinematic = true;
    canMove = true;
    walkGrass = false;
    SetDirection({});
    drinkWaterObj->SetActive(false);
    water.ShowWake(false);
    ActionTypeSubmitToServer(OnlineActionType::ToIdle);
}

void PeoplePlayer::ToRun() {
    constexpr float kSecondsToLeaveCamp = 1;
    if (isDie) return;
    if (fishingLine.IsCasting() && !OnlineConstants::IsSecondPlayer()) EndFishingAction();
    if (water.IsSwimming()) return;
    onlineWalkStatus = true;
    if (water.IsAboard()) return;

    LeaveSeat();
    anim->SetFloat(Anim::Speed, 1);
    for (const auto flag : {Anim::DoCai, Anim::DoSleep, Anim::DoSwim}) anim->SetBool(flag, false);
    rigidBody->kinematic = isNpc;
    if (charController->Radius() < kStandingRadius) {
        After(kSecondsToLeaveCamp, [this] { CheckIfInYingdiIdle(); });
        if (lastMyYingdi && justToSleep) lastMyYingdi->ShowButtonsBySitRun();
    }
    justToSleep = false;
    ActionTypeSubmitToServer(OnlineActionType::ToRun);
}

void PeoplePlayer::LeaveSeat() {
    if (!Pose(Anim::DoSit)) return;
    anim->SetBool(Anim::DoSit, false);
    if (OnlineConstants::IsOnline() && lastSleepYingdi) lastSleepYingdi->RemoveSleepNameTag();
    lastSleepYingdi = nullptr;
}

void PeoplePlayer::ToSit() {
    if (isDie) return;
    peopleSound->EndAudio();
    anim->SetBool(Anim::DoSleep, false);
    anim->SetBool(Anim::DoSit, true);
    anim->SetFloat(Anim::Speed, 0);
    rigidBody->kinematic = true;
    charController->SetRadius(kSeatedRadius);
    canMove = true;
    walkGrass = false;
    SetDirection({});
    ActionTypeSubmitToServer(OnlineActionType::ToSit);
}

void PeoplePlayer::ToSleep(Vec3 newPos, engine::Ref<BaseYingdiWupi> sleepYingdi) {
    if (IsHuobaInHand()) HuobaEndTime();
    Owner().SetPosition(newPos);
    SetDirection({});

    if (!isNpc) {
        lastSleepYingdi = sleepYingdi;
        justToSleep = true;
        if (lastMyYingdi) lastMyYingdi->HideButtons();
        if (lastMyFire) lastMyFire->SetButtonsHide();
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
    canMove = false;
    CheckDouliStatus(false);
    ActionTypeSubmitToServer(OnlineActionType::ToSleep);
}

void PeoplePlayer::ToCaiji() {
    if (!isNpc && DoingSomething()) return;
    StandAndGather();
    ActionTypeSubmitToServer(OnlineActionType::ToCaiji);
}

void PeoplePlayer::StandAndGather() {
    StopMove();
    SetWorkPose(Anim::DoCai);
}

void PeoplePlayer::SetWorkPose(std::string_view flag) {
    anim->SetFloat(Anim::Speed, 0);
    anim->SetBool(Anim::DoSit, false);
    anim->SetBool(flag, true);
}

void PeoplePlayer::StopMove() {
    ToIdle();
    canMove = false;
}

void PeoplePlayer::SetFaceRight(bool right) {
    faceRight = right;
    Owner().SetScale({right ? 1 : -1, 1, 1});
}

void PeoplePlayer::SetPositionFaceRight(Vec3 target) {
    FaceAlong(target.x - Position().x);
}

void PeoplePlayer::FaceAlong(float x) {
    if (x != 0 && (x > 0) != faceRight) SetFaceRight(x > 0);
}

void PeoplePlayer::CheckIfInYingdiIdle() {
    charController->SetEnabled(true);
    charController->SetRadius(kStandingRadius);
}

void PeoplePlayer::SetPeopleNoCollider() {
    charController->SetEnabled(false);
}
