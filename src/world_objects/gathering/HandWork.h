#pragma once

#include "core/GameEnums.h"
#include "player/PlayerEnums.h"

class PeopleSound;

/// A way of working on something in the world: the tool that it takes, and its toll on the player. The checks show
/// what is lacking over the player's head.
struct HandWork {
    static const HandWork kBareHands, kKnife, kAx, kDigger, kPole, kInsecticide, kButchering;

    bool NeedsTool() const { return tool != DefaultTool::Item; }
    bool CheckTool() const;
    bool CheckStamina() const;
    /// Wears the tool and spends the stamina.
    void Pay() const;
    /// The gathering pose, with tool and sound, until End.
    void Begin() const;
    static void End();
    /// The pose for a moment's work, whose sound plays once.
    static void BeginBriefly();

    DefaultTool tool = DefaultTool::Item;
    ImageMsg toolMissing{};
    int wear = 0;
    float staminaNeeded = 0, staminaCost = 0;
    void (PeopleSound::*sound)() = nullptr;
};
