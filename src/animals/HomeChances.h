#pragma once

#include "core/GameEnums.h"
#include "level/DayManager.h"

/// Whether the animal of a home that is being shown is out.
namespace HomeChances {

struct Conditions {
    int level = 1;
    int day = 1;
    DayPhase phase = DayPhase::Day;
    float weather = 0;
    bool atLoad = false;        ///< The level is being entered: nothing big should stand beside the player.
    bool trapCooldown = false;  ///< A danger trap has lately caught something, and predators keep away.
};

/// In how many of ten showings.
int TenthsOut(Animals animal, const Conditions& now);
bool RollAnimal(Animals animal, const Conditions& now);
/// For a bird on a flight path.
bool RollFlyingBird(const Conditions& now);

}  // namespace HomeChances
