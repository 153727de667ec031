/*
 * Works out where an interface object lies by recursing to its outermost interface ancestor and
 * composing one Child step per level on the way back. Nothing is stored between calls, so a result
 * describes the hierarchy only at the moment it was asked for.
 */
#include "engine/ui/Placement.h"

#include "engine/render/Screen.h"
#include "engine/ui/Parts.h"

namespace engine {
namespace {

// Axes scaled to nothing have no inverse, so both screen-to-local queries test this before
// inverting.
bool IsFlat(const Affine& transform) {
    return std::abs(glm::determinant(transform.axes)) < 1e-9f;
}

/// None for what lies above the interface, such as a world object that holds a canvas.
std::optional<Placement> Place(const Object* object) {
    if (!object) return {};
    const std::optional<Placement> around = Place(object->Parent().Get());
    const Parts parts(*object);
    if (!around && !parts.widget && !parts.canvas) return {};
    return (around ? *around : Placement::OfScreen()).Child(*object, parts.widget);
}

}  // namespace

Placement Placement::OfScreen() {
    return {{Vec2(0), Screen::Size()}, {}};
}

Placement Placement::Of(const Object& object) {
    return Place(&object).value_or(OfScreen());
}

Placement Placement::Around(const Object& object) {
    return Place(object.Parent().Get()).value_or(OfScreen());
}

Placement Placement::Child(const Object& child, const Widget* widget) const {
    const Vec2 room = area.Size();
    const Vec2 size = widget ? widget->SizeIn(room) : room;
    const Vec2 pivot = widget ? widget->pivot : Vec2(0.5f);
    const Vec2 anchor = widget ? widget->AnchorPointIn(room) : room * pivot;

    Affine local = Affine::Scale(Vec2(child.Scale()));
    if (child.Rotation() != 0) local = Affine::Rotate(child.Rotation()) * local;
    // The anchor is measured from the parent's low corner, but the transform from its pivot;
    // area.min converts. In a 200 wide parent with a central pivot, a central anchor gives -100 +
    // 100 = 0.
    local.origin = area.min + anchor + Vec2(child.LocalPosition());
    return {{-size * pivot, size * (1.f - pivot)}, transform * local};
}

Vec2 Placement::ToLocal(Vec2 screenPoint) const {
    return IsFlat(transform) ? Vec2(0) : glm::inverse(transform.axes) * (screenPoint - transform.origin);
}

bool Placement::Contains(Vec2 screenPoint) const {
    return !IsFlat(transform) && area.Contains(ToLocal(screenPoint));
}

}  // namespace engine
