#include "core/Anim.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/voice/PeopleSound.h"
#include "world_objects/BaseWupi.h"

void PeoplePlayer::ToPickUp(engine::Ref<engine::Object> obj, engine::Sprite sprite, float scale, bool isBuildThing,
                            Wuping wp) {
    if (DoingSomething()) return;
    BaseWupi& thing = *obj->Get<BaseWupi>();
    lastCarryObj = obj;
    lastPickUpTag = thing.nameTag;
    thing.isFrozen = true;
    if (!isBuildThing) PlaceManager::instance->RemoveMoveData(thing.nameTag, obj->Position());
    obj->SetActive(false);

    ShowLoad(sprite, scale);
    ActionManager::instance->ShowDropBtn();
    peopleSound->PlayCaijiAudioNoLoop();
    PickUpSubmitToServer(wp);
}

void PeoplePlayer::ToHungTovi(engine::Sprite sprite) {
    if (DoingSomething()) return;
    hungTovi = true;
    ShowLoad(sprite, 1);
    ActionManager::instance->ShowDropBtn();
}

void PeoplePlayer::ToLoseTovi() {
    if (std::exchange(hungTovi, false)) DropLoad();
}

void PeoplePlayer::ShowLoad(engine::Sprite sprite, float scale) {
    carrySprite->sprite = sprite;
    carrySprite->Owner().SetScale(scale);
    ToIdle();
    anim->SetBool(Anim::DoPick, true);
}

void PeoplePlayer::DropLoad() {
    SetDirection({});
    anim->SetBool(Anim::DoPick, false);
    anim->SetFloat(Anim::Speed, 0);
    ToIdle();
    carrySprite->sprite = {};
    carrySprite->color = engine::kWhite;
}

void PeoplePlayer::HoldGhost(float distance) {
    lastCarryObj->SetPosition(Position() + engine::Vec3(faceRight ? distance : -distance, 0, 0));
    lastCarryObj->Get<BaseWupi>()->ReadyToPut();
    StopMove();
    SetDirection({});
    moveDrop = true;
}

void PeoplePlayer::StopPlacing() {
    SetDirection({});
    willDoneAction = PendingAction::None;
    anim->SetFloat(Anim::Speed, 0);
    canMove = true;
    moveDrop = false;
}

bool PeoplePlayer::CheckCanDrop() {
    return lastCarryObj && lastCarryObj->Get<BaseWupi>()->CheckIfCanPut();
}

void PeoplePlayer::ToReadyDrop() {
    constexpr float kDistance = 2;
    if (!lastCarryObj) {
        DropLoad();
        return FinishDrop();
    }
    HoldGhost(kDistance);
    carrySprite->color = engine::kWhite.WithAlpha(0.5f);
}

void PeoplePlayer::ToNotDrop() {
    if (lastCarryObj) lastCarryObj->Get<BaseWupi>()->NotToPut();
    carrySprite->color = engine::kWhite;
    ToIdle();
    StopPlacing();
}

void PeoplePlayer::ToDoingDrop() {
    WalkToGhost(PendingAction::WalkToDrop);
}

void PeoplePlayer::ToSureDrop() {
    DropLoad();
    BaseWupi& thing = *lastCarryObj->Get<BaseWupi>();
    thing.isFrozen = false;
    thing.SureToPut();
    FinishDrop();
    peopleSound->PlayCaijiAudioNoLoop();
}

void PeoplePlayer::FinishDrop() {
    StopPlacing();
    lastCarryObj = nullptr;
    lastPickUpTag.clear();
    ActionManager::instance->DropFinished();
    ActionTypeSubmitToServer(OnlineActionType::ToEndPickUp);
}

void PeoplePlayer::ToReadyBuild(engine::Ref<engine::Object> obj) {
    lastCarryObj = obj;
    HoldGhost(obj->Get<BaseWupi>()->GetBuildDistance());
}

void PeoplePlayer::ToNotBuild() {
    if (lastCarryObj) lastCarryObj->Get<BaseWupi>()->NotToPut();
    lastCarryObj = nullptr;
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
    SetWorkPose(Anim::DoCai);
    peopleSound->PlayCaijiAudio();
    lastCarryObj->Get<BaseWupi>()->SureToPut();
    lastCarryObj = nullptr;
    HandWupingManager::instance->StartBuildThing();
}

void PeoplePlayer::ToFinishBuild() {
    ToIdle();
    HideDefaultTool();
    canMove = true;
    moveDrop = false;
}
