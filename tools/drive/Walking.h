#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

class PeoplePlayer;

// Where the player is, and how to get him elsewhere with the stick. Points are x and z on the ground.
namespace drive {

class Driver;

inline constexpr float kAtPoint = 0.1f;

engine::Vec2 OnGround(engine::Vec3 point);
/// Throws Failure in a scene without one.
PeoplePlayer& Player();
engine::Vec2 Here();
/// The player is neither at work, nor aiming, eating, drinking or asleep.
bool IsIdle();
/// The player could stand there.
bool IsFree(engine::Vec2 point);

/// Holds the stick until the player is within `reach` of the goal, which may move. Throws Failure when he is stuck.
void Steer(Driver& driver, const std::function<engine::Vec2()>& goal, float reach);
void WalkTo(Driver& driver, engine::Vec2 point, float reach = kAtPoint);
/// Holds the stick straight at the point, round nothing, until `stop` holds or he is within `reach` of it.
void HeadStraightFor(Driver& driver, engine::Vec2 point, float reach, const std::function<bool()>& stop);
/// The active object of that name nearest to the player, of those that `suits`. Throws Failure when there is none.
engine::Ref<engine::Object> NearestActive(const std::string& name,
                                          const std::function<bool(const engine::Object&)>& suits = {});
/// As near as its bulk allows.
void WalkTo(Driver& driver, engine::Ref<engine::Object> object);

}  // namespace drive
