#pragma once

#include "engine/render/Affine.h"

namespace engine {

class Object;
class Widget;

/// Where an interface object lies: a rectangle around its pivot, and the way from there to the screen.
struct Placement {
    Rect area;
    Affine transform;

    static Placement OfScreen();
    /// Worked out from the parents as they are now.
    static Placement Of(const Object& object);
    /// That of the parent, or of the screen for an outermost object.
    static Placement Around(const Object& object);

    /// `widget` is the child's own; without one it fills this rectangle.
    Placement Child(const Object& child, const Widget* widget) const;
    Rect ScreenRect() const { return transform.Bounds(area); }
    /// The pivot, for an object that is scaled to nothing.
    Vec2 ToLocal(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const;
};

}  // namespace engine
