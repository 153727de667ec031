#pragma once

#include <optional>
#include <span>

#include "engine/Math.h"

/// How a chaser moves. The numbers are the animator's Speed.
enum class Gait { Idle, Walk, Run };

/// How readily a kind goes for the player. The numbers are the least of a draw from 0 to 9.
struct Temper {
    // From 2 to 4 away.
    int closeRun = 6;
    std::optional<Gait> closeOtherwise = Gait::Idle;  ///< None goes on as it was.
    // From 4 to 8 away: one draw for standing or walking, and failing those another for running.
    int nearIdle = 7, nearWalk = 5, nearRun = 6;
    Gait nearOtherwise = Gait::Idle;
};

/// The decisions of a chase that need no scene.
namespace ChaseRules {

/// None keeps the present gait. Fire keeps it from running between 2 and 8 away.
std::optional<Gait> DrawGait(const Temper& temper, float distance, bool heldBackByFire);

/// The point to head for on the way to the player: the player, or a point beside the warning zone of a danger trap that
/// lies in between. The more `health` (0 to 1) it has, the likelier it also backs away from a zone that is close.
engine::Vec3 ChooseWayPoint(engine::Vec3 animal, engine::Vec3 player, std::span<const engine::Vec3> zones,
                            float health);

/// The strength that predators gain in traps as the level's traps kill more of them.
int GetExtraDangerDieCount(int trapKills);
/// 0 to 5, from its strength in a trap: how likely it attacks after breaking out.
int EscapeValue(int trapStrength);

}  // namespace ChaseRules
