/*
 * Decides whether the survivor is free for something new, and clears small obstacles out of the
 * way when he is. CanLookSomething, DoingSomething, NoDibaoTianxing and CanHandThing may speak,
 * stand him up or close the bag, while IfCanCook and ifCanSleep only answer. The first three
 * return true for a refusal, the other three true for permission, so check the sense before
 * swapping one for another.
 */
#include "core/Anim.h"
#include "player/PeoplePlayer.h"
#include "player/people/Rules.h"
#include "player/tools/ToolManager.h"
#include "world_objects/camp/StoreWupingManager.h"

bool PeoplePlayer::CanLookSomething() {
    if (attention.IsLocked()) return true;
    if (harm.HasCollapsed()) {
        Say(LangKey::NoTiliNeedHelp);
        return true;
    }
    if (RefuseIfOccupied(water.IsSwimming() || IsThrowing()) || !walking.CanMove()) return true;
    // A tool is put away only when he neither sat nor had the bag open; otherwise standing up or
    // closing the bag is all that happens.
    if (!ClearTheWay() && hands.Held() != HandThing::None) ToolManager::instance->Switch(HandThing::None);
    return false;
}

bool PeoplePlayer::DoingSomething() {
    return attention.IsLookingIntoChest() || CanLookSomething();
}

bool PeoplePlayer::NoDibaoTianxing() {
    // An open chest refuses without a word, because it is tested before RefuseIfOccupied can
    // speak. Swimming does not refuse here.
    if (attention.IsLookingIntoChest() || attention.IsLocked() || RefuseIfOccupied(IsThrowing()) || !walking.CanMove())
        return true;
    ClearTheWay();
    return false;
}

bool PeoplePlayer::CanHandThing() {
    if (attention.IsLocked() || RefuseIfOccupied(water.IsSwimming()) || !walking.CanMove() ||
        attention.IsLookingIntoChest())
        return false;
    ClearTheWay();
    return true;
}

bool PeoplePlayer::IfCanCook() const {
    return attention.IsLookingIntoBag() && !harm.HasCollapsed() && !attention.IsLocked() && !water.IsSwimming() &&
           !fishingLine.IsCasting() && !pending.IsAny() && !Pose(Anim::DoCai) && !IfDoPickThing() && !ifSleeping() &&
           !IsThrowing();
}

bool PeoplePlayer::ifCanSleep() const {
    return walking.CanMove() && !harm.HasCollapsed() && !attention.IsLocked() && !water.IsSwimming() &&
           !fishingLine.IsCasting() && !pending.IsAny() && !attention.IsLookingIntoChest() &&
           !attention.IsLookingIntoBag() && !Pose(Anim::DoCai) && !IfDoPickThing() && !ifSleeping() &&
           !Pose(Anim::DoSit);
}

/// The refusals that all busy tests share, with their words. `occupied` is the caller's own further reason.
bool PeoplePlayer::RefuseIfOccupied(bool occupied) {
    // The first match picks the words, so a survivor who gathers with a load in his arms hears
    // that he is busy, not that he carries something.
    if (occupied || fishingLine.IsCasting() || Pose(Anim::DoCai)) {
        Say(LangKey::SoBusyNow);
    } else if (IfDoPickThing()) {
        Say(carrying.CarriesChild() ? LangKey::BabyOnBodyCantDo : LangKey::ThingOnBodyCantDo);
    } else if (ifSleeping()) {
        Toast(LangKey::SleepSoGood);
    } else if (pending.IsAny()) {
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
    } else if (attention.IsLookingIntoBag()) {
        StoreWupingManager::instance->CloseStoreList();
    } else {
        return false;
    }
    return true;
}
