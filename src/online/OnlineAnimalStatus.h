#pragma once

#include "engine/Math.h"

/// What an animal is doing. Sent by number.
enum class AnimalStatus {
    Unaware = -1,  ///< A predator that has not noticed a player.
    Standing = 0,
    Walking = 1,
    Running = 2,  ///< For prey: fleeing.
    Dead = 4,
    Trapped = 5,
    GaveUp = 6,
};

/// One animal, as the side that drives it tells the other.
struct OnlineAnimalStatus {
    engine::Vec3 currentPos{0}, targetPos{0};
    AnimalStatus status = AnimalStatus::Standing;
    int onlineControl = 0;  ///< The OnlineType of the side that drives it; 0 or less is nobody.

    /// One side or the other is running its chase.
    bool IsDriven() const { return onlineControl > 0 && status != AnimalStatus::Unaware; }
};
