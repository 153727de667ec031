#pragma once

#include <utility>
#include <vector>

#include "core/GameEnums.h"
#include "core/Wuping.h"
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

/// What a piece of work gives.
namespace Yield {

/// Kinds and counts, in the order shown.
using Items = std::vector<std::pair<Wuping, int>>;

/// Says so when the bag is too full.
bool CheckRoom(int units);
/// Puts them into the bag, full or not, and shows them as gained.
void Give(const Items& items);
/// The same, and they count for the task board.
void GiveAndReport(const Items& items);

}  // namespace Yield
