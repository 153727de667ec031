#include "core/Anim.h"
#include "player/PeoplePlayer.h"
#include "player/people/Rules.h"
#include "player/tools/ToolManager.h"
#include "world_objects/camp/StoreWupingManager.h"

bool PeoplePlayer::CanLookSomething() {
    if (isTalking) return true;
    if (isDie) {
        Say(LangKey::NoTiliNeedHelp);
        return true;
    }
    if (RefuseIfOccupied(water.IsSwimming() || IsThrowing()) || !canMove) return true;
    if (!ClearTheWay() && handThingId != HandThing::None) ToolManager::instance->Switch(HandThing::None);
    return false;
}

bool PeoplePlayer::DoingSomething() {
    return isLookBaoxiang || CanLookSomething();
}

bool PeoplePlayer::NoDibaoTianxing() {
    if (isLookBaoxiang || isTalking || RefuseIfOccupied(IsThrowing()) || !canMove) return true;
    ClearTheWay();
    return false;
}

bool PeoplePlayer::CanHandThing() {
    if (isTalking || RefuseIfOccupied(water.IsSwimming()) || !canMove || isLookBaoxiang) return false;
    ClearTheWay();
    return true;
}

bool PeoplePlayer::IfCanCook() const {
    return isLookWuping && !isDie && !isTalking && !water.IsSwimming() && !fishingLine.IsCasting() &&
           !HasPendingAction() && !Pose(Anim::DoCai) && !IfDoPickThing() && !ifSleeping() && !IsThrowing();
}

bool PeoplePlayer::ifCanSleep() const {
    return canMove && !isDie && !isTalking && !water.IsSwimming() && !fishingLine.IsCasting() && !HasPendingAction() &&
           !isLookBaoxiang && !isLookWuping && !Pose(Anim::DoCai) && !IfDoPickThing() && !ifSleeping() &&
           !Pose(Anim::DoSit);
}

/// The refusals that all busy tests share, with their words. `occupied` is the caller's own further reason.
bool PeoplePlayer::RefuseIfOccupied(bool occupied) {
    if (occupied || fishingLine.IsCasting() || Pose(Anim::DoCai)) {
        Say(LangKey::SoBusyNow);
    } else if (IfDoPickThing()) {
        Say(hungTovi ? LangKey::BabyOnBodyCantDo : LangKey::ThingOnBodyCantDo);
    } else if (ifSleeping()) {
        Toast(LangKey::SleepSoGood);
    } else if (HasPendingAction()) {
        Say(LangKey::SoBusyNow);
    } else {
        return false;
    }
    return true;
}

bool PeoplePlayer::IsThrowing() const {
    return Pose(Anim::DoShoot) || Pose(Anim::DoShooting);
}

/// Stands up, or else closes the bag. False when neither was needed.
bool PeoplePlayer::ClearTheWay() {
    if (Pose(Anim::DoSit)) {
        ToIdle();
    } else if (isLookWuping) {
        StoreWupingManager::instance->CloseStoreList();
    } else {
        return false;
    }
    return true;
}
