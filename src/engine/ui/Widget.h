#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/scene/Object.h"

namespace engine {

/// The rectangle of an interface object, in canvas units with y up. Its pivot lies at its anchors' point of the
/// parent's rectangle plus its object's local x and y; the object's scale and rotation apply about the pivot. A
/// template gives it with the key `rect`; an interface object without one fills its parent.
class Widget : public Component {
public:
    /// Fields: `anchor` (a name such as TopLeft, Center, Fill or FillTop; sets the anchors and the pivot), `anchorMin`,
    /// `anchorMax`, `pivot`, `at` (the anchored position), `size`, `margin` (left, top, right, bottom, or one
    /// number) for the sides that stretch, and `shrinkToFit`.
    void Bind(Fields& field) override;

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The real size. A fitted text or stack has its new size after the next layout, at the end of the frame.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// Where the pivot is on the screen.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 point);
    Rect ScreenRect() const;
    /// Local points are measured from the pivot.
    Vec2 ScreenToLocal(Vec2 point) const;
    Vec2 LocalToScreen(Vec2 point) const;

    /// Shares of the parent's rectangle. Where the two differ, the widget stretches with it.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// Where set, the layout scales the widget down as a whole, about its pivot, until it fits inside the parent's
    /// rectangle with this margin on either side and above and below: a board laid out for a wide screen on a
    /// narrower one.
    std::optional<Vec2> shrinkToFit;

    /// The scale at which the widget and its margin fit into a parent of that size; 1 where they do as they are.
    float ShrinkIn(Vec2 parentSize) const;

    // For the layout, which knows the parent's size and so need not ask for it.
    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
    Vec2 SizeIn(Vec2 parentSize) const;
    /// Leaves the axes that stretch alone.
    void FitTo(Vec2 size);
    /// The lowest corner, measured from the parent's.
    Vec2 CornerIn(Vec2 parentSize) const;
    Vec2 AnchorPointIn(Vec2 parentSize) const { return parentSize * glm::mix(anchorMin, anchorMax, pivot); }

private:
    void SetExtent(int axis, float extent);

    Vec2 sizeBeyondAnchors{0};
};

/// The root of an interface: a rectangle as large as the screen. Its subtree is drawn in order, parents first.
class Canvas : public Component {
public:
    void Bind(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The running canvases that are inside no other, in the order in which they appeared.
    static std::vector<Ref<Canvas>> Outermost();

    /// Higher canvases are drawn later and asked first. A canvas inside another lifts its subtree to this order.
    int order = 0;
};

/// Fades its whole subtree, and can let pointers through it.
class Group : public Component {
public:
    void Bind(Fields& field) override;

    float alpha = 1;
    bool takesPointer = true;
};

/// Clips its subtree, for drawing and for pointers, to its rectangle.
class Mask : public Component {};

/// Keeps its widget over a world object.
class WorldAnchor : public Component {
public:
    void Bind(Fields& field) override;

    void Follow(Widget& widget) const;

    Ref<Object> target;
    Vec2 offset{0};
};

}  // namespace engine
