#pragma once

#include <optional>

#include "engine/Math.h"

namespace engine {

/// A collider's shape in the world: an upright box, turned about the vertical, with a rounded skin. A box has no skin,
/// a sphere is all skin, and a capsule's core is a vertical line. Since nothing tilts, every question splits into one
/// on the ground and one of height, and has an exact answer at any radius.
struct Volume {
    Vec3 center{0};
    Vec3 core{0};      ///< Half sizes along its own axes.
    Vec2 xAxis{1, 0};  ///< Its own x on the ground.
    float skin = 0;
    float girth = 0;  ///< Widens it along the ground only: a cylinder's radius.

    /// Half sizes of the bounding box along the world's axes.
    Vec3 Reach() const;
};

/// The gap between two volumes; negative when they overlap.
float Gap(const Volume& a, const Volume& b);
/// The shortest move along the ground that takes `mover` out of `solid`; zero when it is not inside.
Vec2 GroundPush(const Volume& mover, const Volume& solid);
/// The distance at which a ray of unit direction enters; none when it misses or begins inside.
std::optional<float> RayEntry(const Ray& ray, float maxDistance, const Volume& volume);

}  // namespace engine
