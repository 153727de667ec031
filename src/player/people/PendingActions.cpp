/*
 * Runs the survivor's one timed action from its start to its ending. BeginAction fills the slot,
 * AdvanceAction takes a step's time off it, and EndAction empties it and calls the ending that
 * belongs to what was in it. Walks to a ghost or a fire also watch the distance and the target
 * itself, which may vanish on the way.
 */
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/people/PendingWork.h"
#include "player/people/Rules.h"

namespace {

constexpr float kReaimSeconds = 3;
constexpr float kGhostReach = 2;
constexpr float kFireReach = 1;

// Measures a square and leaves height out: an offset of (1.9, 5, 1.9) is within a reach of 2,
// while 2 itself is not.
bool IsWithin(engine::Vec3 offset, float reach) {
    return std::abs(offset.x) < reach && std::abs(offset.z) < reach;
}

}  // namespace

bool PendingWork::CountDown() {
    // The leading :: reaches the free function of Rules.h, which this method's own name would
    // otherwise hide.
    return ::CountDown(seconds);
}

void PeoplePlayer::BeginAction(PendingAction action, float seconds) {
    pending.Begin(action, seconds);
}

void PeoplePlayer::AdvanceAction() {
    if (!pending.IsAny()) return;
    const bool due = pending.CountDown();
    switch (pending.Action()) {
        case PendingAction::WalkToDrop:
        // The walks return here, past the check of `due`, since they judge by the seconds left
        // themselves.
        case PendingAction::WalkToBuild: return AdvanceWalkToGhost();
        case PendingAction::WalkToFire: return AdvanceWalkToFire();
        case PendingAction::Cook: meals.Brown(); break;
        default: break;
    }
    if (due) EndAction();
}

// The slot is emptied first, so that nothing an ending sets off finds the player still busy or pays out twice.
void PeoplePlayer::EndAction() {
    switch (pending.Finish()) {
        case PendingAction::WalkToDrop: return ToSureDrop();
        case PendingAction::WalkToBuild: return ToSureBuild();
        case PendingAction::StayBuild: return ResetStayBuild();
        case PendingAction::WalkToFire: return StartCook();
        case PendingAction::Cook: return EndCookie();
        case PendingAction::Eat: return EndEat();
        case PendingAction::Gut: return EndKill();
        case PendingAction::FillBox: return EndPutWaterByBox();
        case PendingAction::DrinkBox: return EndDrinkWaterByBox();
        case PendingAction::Filter: return EndGuolvWater();
        case PendingAction::Open: return EndOpen();
        case PendingAction::Purify: return EndJinghuaWater();
        case PendingAction::Flute: return EndChuizou();
        case PendingAction::None: return;
    }
}

void PeoplePlayer::WalkToGhost(PendingAction action) {
    BeginAction(action, kReaimSeconds);
    if (const auto ghost = carrying.Thing()) SetDirection(ghost->Position() - Position());
}

void PeoplePlayer::AdvanceWalkToGhost() {
    if (const auto ghost = carrying.Thing()) {
        // Time running out never ends this walk; it only aims it again at where the ghost now is,
        // for another 3 seconds.
        if (pending.SecondsLeft() <= 0) WalkToGhost(pending.Action());
        if (IsWithin(ghost->Position() - Position(), kGhostReach)) EndAction();
    } else if (pending.Is(PendingAction::WalkToDrop)) {
        DropLoad();
        FinishDrop();
    } else {
        // StopPlacing empties the slot, so the building is given up without its ending.
        StopPlacing();
        ToIdle();
        ActionManager::instance->BuildFinished();
    }
}

void PeoplePlayer::AdvanceWalkToFire() {
    if (!around.Fire()) {
        pending.Drop();
        ToIdle();
    } else if (pending.SecondsLeft() <= 0 || IsWithin(CookPoint() - Position(), kFireReach)) {
        // Unlike the walk to a ghost, this one ends after its time even if he has not arrived, so
        // cooking can start short of the cook point.
        EndAction();
    }
}
