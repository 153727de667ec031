/*
 * Takes the survivor through a throw or a shot. ToReadyShoot draws, ToThrow fixes what will fly,
 * and ToThrowEnd lets it go, uses up one of the supply and charges stamina. CancelAim leaves the
 * aim without throwing.
 */
#include "animals/HideTaskMonkeyAction.h"
#include "core/Anim.h"
#include "core/GameData.h"
#include "engine/animation/Animator.h"
#include "level/CameraMove.h"
#include "level/LevelRules.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "player/controls/OnShootStayPressed.h"
#include "player/people/Rules.h"
#include "player/tools/CountedTools.h"
#include "player/tools/ToolManager.h"
#include "player/tools/ToolSound.h"

void PeoplePlayer::ToReadyShoot() {
    ToIdle();
    aim.Draw();
    SetBowDrawn(true);
    anim->SetBool(Anim::DoShoot, true);
    // Cleared so that he holds the aiming pose; ToThrow sets it when the throwing clip is to run.
    anim->SetBool(Anim::DoShooting, false);
    ResetSpeed();
    ActionTypeSubmitToServer(OnlineActionType::ToReadyShoot);
}

void PeoplePlayer::ToThrow(HandThing id) {
    constexpr float kMonkeyNoticesAfter = 0.7f;
    // A collapse while aiming ends the aim here, before anything is used up.
    if (harm.HasCollapsed()) return CancelAim();
    aim.Throw(id);
    // An arrow leaves at once; the rest when the throwing clip says so.
    id == HandThing::Bow ? ToThrowEnd() : anim->SetBool(Anim::DoShooting, true);
    if (Level::HasQuest(HideTask::StrangeStone) && around.Monkey()) {
        After(kMonkeyNoticesAfter, [this] {
            // Asked again because the monkey may have gone during the 0.7 seconds.
            if (around.Monkey()) around.Monkey()->RunAwayByHurt();
        });
    }
}

void PeoplePlayer::ToThrowEnd() {
    constexpr float kStaminaPerThrow = 8;
    using Kind = PeopleActionTail::Kind;
    ToolManager& tools = *ToolManager::instance;
    // Sends the missile off, then takes one from its supply. When that leaves none, the hand is
    // emptied, so that he cannot aim with a tool he has run out of.
    const auto release = [&](Kind kind, CountedTool& supply) {
        actionTail->Throw(kind);
        supply.Cut();
        if (supply.num <= 0) tools.Switch(HandThing::None);
    };
    switch (aim.Release()) {
        case HandThing::Stone: release(Kind::Stone, *tools.toolStone); break;
        case HandThing::Fork:
            toolSound->PlayZhuchaAudio();
            release(Kind::Zuzi, *tools.toolZuzi);
            break;
        case HandThing::Bow:
            toolSound->PlayGongEndAudio();
            release(Kind::Arrow, *tools.toolGong);
            break;
        case HandThing::Firecracker:
            toolSound->PlayZhuchaAudio();
            release(Kind::Baozhu, *tools.toolBaozhu);
            break;
        // Nothing flies for other things, yet the aim is still reset below and the stamina is
        // still charged.
        default: break;
    }
    actionTail->ResetShoot();
    ToResetShoot();
    Cost(TinengChange::TiliChange, kStaminaPerThrow);
}

// Ends the pose and tells the server, but does not lower the aim; that is left to
// ToResetShootFaceRight.
void PeoplePlayer::ToResetShoot() {
    SetBowDrawn(false);
    anim->SetBool(Anim::DoShooting, false);
    anim->SetBool(Anim::DoShoot, false);
    ActionTypeSubmitToServer(OnlineActionType::ToResetShoot);
}

void PeoplePlayer::ToResetShootFaceRight() {
    aim.Lower();
    ResetSpeed();
    // The shoot button may not exist, so it is released only if it is there.
    if (OnShootStayPressed::instance) OnShootStayPressed::instance->frozenShoot = false;
}

// Does both halves of the reset, the pose and the aim, and also frees the camera, which ToThrowEnd
// does not do itself.
void PeoplePlayer::CancelAim() {
    CameraMove::instance->isShooting = false;
    actionTail->ResetShoot();
    ToResetShoot();
    ToResetShootFaceRight();
}
