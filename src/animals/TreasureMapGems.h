#pragma once

#include "engine/Math.h"

/// The gems of the snow level's treasure map that animals carry.
namespace TreasureMapGems {

struct Gem {
    int stage;          ///< Of the quest, while this gem is sought.
    engine::Vec3 home;  ///< Of the animal that has it.

    /// Whether an animal that wakes here and now has it. The second player's never do.
    bool IsCarriedFrom(engine::Vec3 position) const;
    /// Moves the quest on, if it still waits for this gem.
    void Find() const;
};

inline constexpr Gem kOnWolf{1, {230.1f, 0, 3.93f}};
inline constexpr Gem kInSalmon{7, {-90.15f, 0, -115.61f}};

}  // namespace TreasureMapGems
