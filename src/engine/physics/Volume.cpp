/*
 * Measures the gap between two upright shapes, the push along the ground that parts them, and
 * where a ray enters one. A shape is a core box, widened by its girth on the ground and by its
 * skin in every direction. Ground and height are measured apart and then combined, and the skins
 * come off last. Nothing here keeps state.
 */
#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// How two cores lie to each other on the ground.
struct Separation {
    float gap;  ///< Negative inside.
    Vec2 away;  ///< The direction in which the first leaves the second.
};

Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

Vec2 ZAxis(const Volume& volume) {
    return {-volume.xAxis.y, volume.xAxis.x};
}

bool IsRound(const Volume& volume) {
    return volume.core.x == 0 && volume.core.z == 0;
}

float ReachAlong(const Volume& volume, Vec2 direction) {
    return volume.core.x * std::abs(glm::dot(volume.xAxis, direction)) +
           volume.core.z * std::abs(glm::dot(ZAxis(volume), direction));
}

/// By separating axes: exact for overlaps and for faces, a little short between two corners.
Separation AcrossFaces(const Volume& a, const Volume& b) {
    const Vec2 between = OnGround(a.center - b.center);
    Separation widest{std::numeric_limits<float>::lowest(), {1, 0}};
    for (const Vec2 axis : {b.xAxis, ZAxis(b), a.xAxis, ZAxis(a)}) {
        const float along = glm::dot(between, axis);
        const float gap = std::abs(along) - ReachAlong(a, axis) - ReachAlong(b, axis);
        // The widest gap is the shortest way out when all are negative: of -0.5 and -2, the push
        // follows the first. The axis is flipped to point from b to a; for equal centers it stays
        // as it is, so there is still a direction.
        if (gap > widest.gap) widest = {gap, along < 0 ? -axis : axis};
    }
    return widest;
}

Separation SeparateCores(const Volume& a, const Volume& b) {
    if (!IsRound(a) && !IsRound(b)) return AcrossFaces(a, b);
    if (!IsRound(a)) {
        // Swapping makes the first one round, so this recurses only once; the direction must then
        // be turned back.
        const Separation reversed = SeparateCores(b, a);
        return {reversed.gap, -reversed.away};
    }
    const Vec2 between = OnGround(a.center - b.center);
    const Vec2 local(glm::dot(between, b.xAxis), glm::dot(between, ZAxis(b)));
    const Vec2 outside = local - glm::clamp(local, -OnGround(b.core), OnGround(b.core));
    const float distance = glm::length(outside);
    // The round one's center lies within the other core, where there is no nearest point to leave
    // from, and dividing by the distance would fail.
    if (distance == 0) return AcrossFaces(a, b);
    return {distance, (b.xAxis * outside.x + ZAxis(b) * outside.y) / distance};
}

Separation Separate(const Volume& a, const Volume& b) {
    const Separation cores = SeparateCores(a, b);
    return {cores.gap - a.girth - b.girth, cores.away};
}

float HeightGap(const Volume& a, const Volume& b) {
    return std::abs(a.center.y - b.center.y) - a.core.y - b.core.y;
}

}  // namespace

Vec3 Volume::Reach() const {
    return Vec3(ReachAlong(*this, {1, 0}) + girth, core.y, ReachAlong(*this, {0, 1}) + girth) + skin;
}

float Gap(const Volume& a, const Volume& b) {
    const float ground = Separate(a, b).gap, height = HeightGap(a, b);
    // Apart both ways, the gap runs diagonally: 3 and 4 give 5. Otherwise the larger one decides,
    // and is negative only when both overlap.
    const float cores =
        ground > 0 && height > 0 ? std::sqrt(ground * ground + height * height) : std::max(ground, height);
    return cores - a.skin - b.skin;
}

Vec2 GroundPush(const Volume& mover, const Volume& solid) {
    const float skins = mover.skin + solid.skin, height = HeightGap(mover, solid);
    if (height >= skins) return Vec2(0);
    // Rounded edges at different heights need less room: skins of 0.5 with a height gap of 0.3
    // need 0.4 on the ground.
    const float needed = height > 0 ? std::sqrt(skins * skins - height * height) : skins;
    const Separation separation = Separate(mover, solid);
    return separation.away * std::max(needed - separation.gap, 0.f);
}

std::optional<float> RayEntry(const Ray& ray, float maxDistance, const Volume& volume) {
    // The gap is a distance that is safe to advance by, and the shapes are convex: once it grows, the ray has missed.
    constexpr float kTouch = 1e-4f;
    constexpr int kMostAdvances = 200;
    float travelled = 0, previousGap = std::numeric_limits<float>::max();
    for (int i = 0; i < kMostAdvances && travelled <= maxDistance; ++i) {
        const float gap = Gap({.center = ray.origin + ray.direction * travelled}, volume);
        // A ray that starts inside gets no hit, while one that starts on the surface hits at 0.
        if (gap < kTouch) return i == 0 && gap < 0 ? std::nullopt : std::optional(travelled);
        if (gap >= previousGap) break;
        previousGap = gap;
        // The gap counts as distance along the ray, so the direction must have length 1, as
        // ContactWorld::Raycast makes it.
        travelled += gap;
    }
    return std::nullopt;
}

}  // namespace engine
