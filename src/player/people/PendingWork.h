#pragma once

#include <utility>

#include "player/PlayerEnums.h"

/// The one timed action that the survivor is busy with, and the seconds left of it. For a walk to a ghost they are the
/// seconds until it is aimed anew.
class PendingWork {
public:
    PendingAction Action() const { return action; }
    bool Is(PendingAction what) const { return action == what; }
    bool IsAny() const { return action != PendingAction::None; }
    float SecondsLeft() const { return seconds; }

    void Begin(PendingAction what, float lasting) { action = what, seconds = lasting; }
    /// Counts one step off the action, and says whether it has run out.
    bool CountDown();
    /// Empties the slot, and gives what was in it.
    PendingAction Finish() { return std::exchange(action, PendingAction::None); }
    void Drop() { action = PendingAction::None; }

private:
    PendingAction action = PendingAction::None;
    float seconds = 0;
};
