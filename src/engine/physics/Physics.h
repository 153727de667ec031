#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// Questions about the colliders as they stand now.
namespace Physics {

/// The nearest collider, trigger or solid, whose object is on the layer. The direction need not have length 1.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, std::string_view layer);
/// The triggers and solids that reach into a sphere.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius);
/// The rays-only colliders on the layer that reach into a sphere: what a tap could hit thereabouts.
std::vector<Ref<Collider>> TargetsNear(Vec3 center, float radius, std::string_view layer);
/// The triggers and solids that overlap a running collider.
std::vector<Ref<Collider>> Overlapping(const Collider& collider);

}  // namespace Physics
}  // namespace engine
