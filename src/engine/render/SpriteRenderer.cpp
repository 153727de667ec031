/*
 * Draws one picture at its object. The object's axes, with sway and pulse, and the pivot make one
 * transform from picture units to the canvas, and the sprite is listed only if its bounds overlap
 * the view. Reach, Behind and Area work from the same axes and pivot but leave out sway and pulse.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// In radians a second.
constexpr double kSwayRate = 1.5, kPulseRate = 2.6;
/// In radians a world unit: neighbours are out of step, as if gusts passed over them.
constexpr Vec3 kPhaseByPlace{-0.7f, 0, 1.1f};

// Runs from -1 to 1. Since the place sets the phase, two pictures at one spot move in step.
float Wave(double rate, Vec3 place) {
    return static_cast<float>(std::sin(Time::Now() * rate + glm::dot(place, kPhaseByPlace)));
}

}  // namespace

void SpriteRenderer::Bind(Fields& field) {
    Renderer::Bind(field);
    field("sprite", sprite);
    field("flat", flat);
    field("pivot", pivot);
    field("sway", sway);
    field("pulse", pulse);
}

float SpriteRenderer::Reach() const {
    // The farthest edge from the pivot each way: 100 by 200 with the pivot at (50, 0) gives (50,
    // 200).
    const Vec2 corner = glm::max(glm::abs(PivotPoint()), glm::abs(sprite.Size() - PivotPoint()));
    const glm::mat3& axes = Owner().Axes();
    const Vec3 reach = glm::abs(axes[0]) * corner.x + glm::abs(axes[flat ? 2 : 1]) * corner.y;
    return std::max(reach.x, reach.y + reach.z) / Sprite::kUnitsPerWorldUnit;
}

void SpriteRenderer::Draw(DrawList& list, const View& view) const {
    DrawAt(list, view, Vec3(0));
}

void SpriteRenderer::DrawAt(DrawList& list, const View& view, Vec3 shift) const {
    if (!sprite) return;
    glm::mat3 world = Owner().Axes();
    for (int axis = 0; axis < 3; ++axis) world[axis] *= view.stretch;
    glm::mat2 axes = flat ? glm::mat2(view.Flatten(world[0]), view.Flatten(world[2])) : glm::mat2(world);
    // A shear rather than a turn, so that the foot stays on the ground.
    const Vec3 place = Owner().Position() + shift;
    // Moves each point sideways in proportion to its height over the pivot, which itself stays
    // put. A sway of 10 degrees shifts the top by up to 0.17 of its height.
    if (sway != 0) axes[1] += axes[0] * (glm::radians(sway) * Wave(kSwayRate, place));
    // A pulse of 0.1 scales between 0.9 and 1.1.
    if (pulse != 0) axes *= 1 + pulse * Wave(kPulseRate, place);

    const Affine placed{axes * (view.scale / Sprite::kUnitsPerWorldUnit), view.ToCanvas(Owner(), shift)};
    // The pivot goes to the origin first, so that all scaling and turning is about it.
    const Affine transform = placed * Affine::Move(-PivotPoint());
    if (transform.Bounds({Vec2(0), sprite.Size()}).Overlaps(view.area))
        list.AddSprite(sprite, transform, Faded(color), sway != 0 || pulse != 0);
}

float SpriteRenderer::Behind() const {
    if (!flat) return lying;
    const glm::mat3& world = Owner().Axes();
    const Vec2 low = -PivotPoint(), high = sprite.Size() - PivotPoint();
    // Whichever edge lies further back counts, so mirrored and turned pictures work too. Unturned,
    // 200 units high and with its pivot in the middle, one reaches 100 / 100 = 1 world unit
    // behind.
    const float across = std::max(world[0].z * low.x, world[0].z * high.x);
    const float along = std::max(world[2].z * low.y, world[2].z * high.y);
    return std::max(0.f, across + along) / Sprite::kUnitsPerWorldUnit;
}

Rect SpriteRenderer::Area() const {
    const View view;
    const glm::mat3& world = Owner().Axes();
    const glm::mat2 axes = flat ? glm::mat2(view.Flatten(world[0]), view.Flatten(world[2])) : UprightAxes();
    const Affine placed{axes / Sprite::kUnitsPerWorldUnit, view.Flatten(Owner().Position())};
    return (placed * Affine::Move(-PivotPoint())).Bounds({Vec2(0), sprite.Size()});
}

Vec2 SpriteRenderer::PivotPoint() const {
    // The override is a share of the size, while the sprite's own pivot is already in picture
    // units.
    return pivot ? *pivot * sprite.Size() : sprite.Pivot();
}

}  // namespace engine
