/*
 * Draws colliders as rings of lines over a picture of the world. Footprint gives the ring around
 * the centre, and DrawColliderOutline draws it at the bottom and the top of the shape, in a colour
 * that tells its kind. Line widths are pixels divided by PixelsPerUnit, so they look the same at
 * any canvas scale.
 */
#include "ColliderOutline.h"

#include "engine/Strings.h"
#include "engine/assets/Fields.h"

using namespace engine;

namespace {

constexpr Color kSolid{0.9f, 0.05f, 0.05f}, kTrigger{0.05f, 0.25f, 1}, kRaysOnly{1, 0.9f, 0};
constexpr float kLinePixels = 1.5f, kMarkPixels = 4;
constexpr int kCircleStep = 10;

/// The corners of the collider's shape on the ground, from its centre.
std::vector<Vec3> Footprint(const Collider& collider) {
    const glm::mat3& axes = collider.Owner().Axes();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vec3 x = axes[0] * box->Size().x / 2.f, z = axes[2] * box->Size().z / 2.f;
        // The corners go round the box in order, because the caller joins each to the next.
        return {-x - z, x - z, x + z, z - x};
    }
    // The ring stays a circle under uneven scaling by taking the larger one: scales of 1 and 2
    // double the radius.
    const float scale = std::max(glm::length(axes[0]), glm::length(axes[2]));
    // The cast to a reference throws std::bad_cast for a collider that is neither a box nor a
    // SphereCollider.
    const float radius = dynamic_cast<const SphereCollider&>(collider).Radius() * scale;
    std::vector<Vec3> circle;
    for (int degrees = 0; degrees < 360; degrees += kCircleStep) {
        const Vec2 point = Affine::Rotate(static_cast<float>(degrees))({radius, 0});
        circle.emplace_back(point.x, 0, point.y);
    }
    return circle;
}

}  // namespace

void DrawColliderOutline(DrawList& list, const View& view, Collider& collider) {
    Fields::Readings fields = Fields::Inspect(collider);
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    // Without a readable height this is 0, and both rings fall together at the centre.
    const float height = box ? box->Size().y : ParseFloat(fields["height"]).value_or(0);
    const Color color = fields["raysOnly"] == "true" ? kRaysOnly : collider.IsTrigger() ? kTrigger : kSolid;

    const std::vector<Vec3> corners = Footprint(collider);
    // The bottom ring is opaque and the top one faint, to tell them apart. A height of 2 puts them
    // at -1 and +1 from the centre.
    for (const auto& [side, alpha] : {std::pair(-0.5f, 1.f), std::pair(0.5f, 0.35f)}) {
        const Vec3 center = collider.Owner().LocalToWorld(collider.Center() + Vec3(0, height * side, 0));
        for (size_t i = 0; i < corners.size(); ++i) {
            list.AddLine(view.ToCanvas(center + corners[i]), view.ToCanvas(center + corners[(i + 1) % corners.size()]),
                         kLinePixels / list.PixelsPerUnit(), color.WithAlpha(alpha));
        }
    }
}

void DrawAnchorMark(DrawList& list, Vec2 point) {
    for (const Vec2 arm : {Vec2(kMarkPixels, 0), Vec2(0, kMarkPixels)}) {
        const Vec2 reach = arm / list.PixelsPerUnit();
        list.AddLine(point - reach, point + reach, kLinePixels / list.PixelsPerUnit(), kWhite);
    }
}
