/*
 * Carries the survivor through picking up, dropping and building. For a drop or a building a ghost
 * is first held beside him, then he either takes it back or walks to it, and the timed action's
 * ending calls ToSureDrop or ToSureBuild. Each way out passes through StopPlacing, which frees him
 * to move and clears the pending walk.
 */
#include "core/Anim.h"
#include "engine/animation/Animator.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/voice/PeopleSound.h"
#include "world_objects/BaseWupi.h"

void PeoplePlayer::ToPickUp(engine::Ref<engine::Object> obj, engine::Sprite sprite, float scale, bool isBuildThing,
                            Wuping wp) {
    if (DoingSomething()) return;
    carrying.Lift(obj);
    // Needs the carried thing's tag, so Lift comes before it. A thing meant for building skips
    // this step.
    if (!isBuildThing) PlaceManager::instance->RemoveMoveData(carrying.Tag(), obj->Position());
    obj->SetActive(false);

    ShowLoad(sprite, scale);
    ActionManager::instance->ShowDropBtn();
    peopleSound->PlayCaijiAudioNoLoop();
    PickUpSubmitToServer(wp);
}

void PeoplePlayer::ToHungTovi(engine::Sprite sprite) {
    if (DoingSomething()) return;
    carrying.TakeChild();
    ShowLoad(sprite, 1);
    ActionManager::instance->ShowDropBtn();
}

void PeoplePlayer::ToLoseTovi() {
    // The load is dropped only if a child was really let go, so a call without one leaves any
    // other load alone.
    if (carrying.LetGoOfChild()) DropLoad();
}

void PeoplePlayer::ShowLoad(engine::Sprite sprite, float scale) {
    carrying.ShowLoad(sprite, scale);
    ToIdle();
    // Set after ToIdle, so that the carrying pose stands whatever ToIdle does to the flags.
    anim->SetBool(Anim::DoPick, true);
}

void PeoplePlayer::DropLoad() {
    SetDirection({});
    anim->SetBool(Anim::DoPick, false);
    anim->SetFloat(Anim::Speed, 0);
    ToIdle();
    carrying.ClearLoad();
}

void PeoplePlayer::HoldGhost(float distance) {
    // The ghost stands on the side he faces: at a distance of 2 it is 2 along x when he faces
    // right, and -2 when he faces left.
    carrying.HoldGhostAt(Position() + engine::Vec3(walking.GetFaceRight() ? distance : -distance, 0, 0));
    StopMove();
    SetDirection({});
}

void PeoplePlayer::StopPlacing() {
    SetDirection({});
    // Drops the action without its ending, so a walk broken off here puts nothing down and builds
    // nothing.
    pending.Drop();
    anim->SetFloat(Anim::Speed, 0);
    walking.SetCanMove(true);
    carrying.StopPlacing();
}

void PeoplePlayer::ToReadyDrop() {
    constexpr float kDistance = 2;
    // With nothing in hand there is no ghost to hold, so the drop is closed at once, and the
    // buttons and the server still hear of it.
    if (!carrying.Thing()) {
        DropLoad();
        return FinishDrop();
    }
    HoldGhost(kDistance);
    carrying.ShowFaint(true);
}

void PeoplePlayer::ToNotDrop() {
    carrying.TakeBackGhost();
    carrying.ShowFaint(false);
    ToIdle();
    StopPlacing();
}

void PeoplePlayer::ToDoingDrop() {
    WalkToGhost(PendingAction::WalkToDrop);
}

void PeoplePlayer::ToSureDrop() {
    DropLoad();
    // Must come before FinishDrop, whose Forget gives up the thing that is being put down.
    carrying.PutDown();
    FinishDrop();
    peopleSound->PlayCaijiAudioNoLoop();
}

void PeoplePlayer::FinishDrop() {
    StopPlacing();
    carrying.Forget();
    ActionManager::instance->DropFinished();
    ActionTypeSubmitToServer(OnlineActionType::ToEndPickUp);
}

void PeoplePlayer::ToReadyBuild(engine::Ref<engine::Object> obj) {
    carrying.HoldNew(obj);
    // How far off the ghost stands is the building's own choice, so the object must have a
    // BaseWupi.
    HoldGhost(obj->Get<BaseWupi>()->GetBuildDistance());
}

void PeoplePlayer::ToNotBuild() {
    carrying.TakeBackGhost();
    carrying.ForgetNew();
    ToIdle();
    StopPlacing();
}

void PeoplePlayer::ToDoingBuild() {
    WalkToGhost(PendingAction::WalkToBuild);
}

// He stays locked in the pose until the building calls ToFinishBuild, which a trap does at once.
void PeoplePlayer::ToSureBuild() {
    SetDirection({});
    ActionManager::instance->BuildFinished();
    // Pose and sound come before Build, since a trap finishes at once and a pose set after that
    // would lock him again.
    SetWorkPose(Anim::DoCai);
    peopleSound->PlayCaijiAudio();
    carrying.Build();
    HandWupingManager::instance->StartBuildThing();
}

void PeoplePlayer::ToFinishBuild() {
    ToIdle();
    HideDefaultTool();
    walking.SetCanMove(true);
    carrying.StopPlacing();
}
