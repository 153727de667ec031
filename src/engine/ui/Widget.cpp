/*
 * Turns a widget's anchors, pivot and extra size into a rectangle within its parent, and back
 * again when a size or screen position is set. Sizes are kept relative to the anchors, so SizeIn
 * and its kin need the parent's size, while Size and the screen methods first obtain a Placement
 * from the hierarchy. The canvases that are running are kept in a list shared by all of them,
 * which OnEnable and OnDisable maintain and Outermost filters.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Placement.h"

namespace engine {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec2 min, max;
};

// With y up, 1 is the top. Where min and max differ the widget stretches: FillTop spans the width
// but stays a line at the top until it is given a height.
constexpr NamedAnchor kAnchors[] = {
    {"Center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"Top", {0.5f, 1}, {0.5f, 1}},
    {"Bottom", {0.5f, 0}, {0.5f, 0}},
    {"Left", {0, 0.5f}, {0, 0.5f}},
    {"Right", {1, 0.5f}, {1, 0.5f}},
    {"TopLeft", {0, 1}, {0, 1}},
    {"TopRight", {1, 1}, {1, 1}},
    {"BottomLeft", {0, 0}, {0, 0}},
    {"BottomRight", {1, 0}, {1, 0}},
    {"Fill", {0, 0}, {1, 1}},
    {"FillTop", {0, 1}, {1, 1}},
    {"FillBottom", {0, 0}, {1, 0}},
    {"FillLeft", {0, 0}, {0, 1}},
    {"FillRight", {1, 0}, {1, 1}},
    {"FillX", {0, 0.5f}, {1, 0.5f}},
    {"FillY", {0.5f, 0}, {0.5f, 1}},
};

const NamedAnchor& ReadAnchor(const Node& node) {
    const auto* found = std::ranges::find(kAnchors, node.AsText(), &NamedAnchor::name);
    if (found == std::end(kAnchors)) node.Fail("unknown anchor '" + node.text + "'");
    return *found;
}

struct Margin {
    Vec2 low{0}, high{0};
};

Margin ReadMargin(const Node& node) {
    if (node.kind == Node::Kind::Scalar) return {Vec2(node.AsFloat()), Vec2(node.AsFloat())};
    const std::vector<Node>& sides = node.AsList();
    if (sides.size() != 4) node.Fail("a margin is one number, or left, top, right and bottom");
    // Reorders left, top, right, bottom into low and high corners: 1, 2, 3, 4 becomes low (1, 4)
    // and high (3, 2).
    return {{sides[0].AsFloat(), sides[3].AsFloat()}, {sides[2].AsFloat(), sides[1].AsFloat()}};
}

std::vector<Ref<Canvas>> runningCanvases;

}  // namespace

void Widget::Bind(Fields& field) {
    std::optional<Node> anchor, margin;
    std::optional<Vec2> at, size;
    field("anchor", anchor);
    // The name is applied first, so that explicit anchorMin, anchorMax or pivot fields can
    // override parts of it.
    if (anchor) {
        const NamedAnchor& named = ReadAnchor(*anchor);
        anchorMin = named.min;
        anchorMax = named.max;
        pivot = (named.min + named.max) / 2.f;
    }
    field("anchorMin", anchorMin);
    field("anchorMax", anchorMax);
    field("pivot", pivot);
    field("at", at);
    field("size", size);
    field("margin", margin);
    field("shrinkToFit", shrinkToFit);

    // These wait until the anchors and pivot are final, because FitTo and the margin depend on
    // which axes stretch. The margin comes last, as it adjusts the position that `at` has set.
    if (at) SetAnchoredPosition(*at);
    if (size) FitTo(*size);
    if (margin) {
        const auto [low, high] = ReadMargin(*margin);
        const Vec2 stretching(Stretches(0), Stretches(1));
        // In a parent 200 wide, Fill with 10 left and 30 right makes the width 200 - 40 = 160 and
        // moves the central pivot by 5 - 15 = -10. The low edge is then 100 - 10 - 80 = 10, as
        // asked.
        sizeBeyondAnchors -= (low + high) * stretching;
        SetAnchoredPosition(AnchoredPosition() + (low * (1.f - pivot) - high * pivot) * stretching);
    }
    if (!field.IsInspecting()) return;
    field.State("at", AnchoredPosition());
    field.State("size", Size());
}

float Widget::ShrinkIn(Vec2 parentSize) const {
    if (!shrinkToFit) return 1;
    // A margin of 20 in an 800 by 600 parent leaves 760 by 560; a widget of 1000 by 500 then gets
    // min(1, 0.76, 1.12) = 0.76. The lower bounds of 1 prevent division by zero and a scale of
    // zero or less.
    const Vec2 room = glm::max(parentSize - 2.f * *shrinkToFit, Vec2(1));
    const Vec2 share = room / glm::max(SizeIn(parentSize), Vec2(1));
    return std::min({1.f, share.x, share.y});
}

Vec2 Widget::AnchoredPosition() const {
    return Vec2(Owner().LocalPosition());
}

void Widget::SetAnchoredPosition(Vec2 position) {
    // The depth is kept, since the position covers just x and y.
    Owner().SetLocalPosition(Vec3(position, Owner().LocalPosition().z));
}

Vec2 Widget::Size() const {
    return SizeIn(Placement::Around(Owner()).area.Size());
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::SetWidth(float width) {
    SetExtent(0, width);
}

void Widget::SetHeight(float height) {
    SetExtent(1, height);
}

void Widget::SetExtent(int axis, float extent) {
    // On a stretching axis the parent's share is subtracted, as SizeIn adds it again: 150 in a
    // parent of 200 with anchors 0 and 1 is stored as -50. The stored difference stays when the
    // parent is resized, so the width then changes with it.
    if (Stretches(axis)) extent -= (Placement::Around(Owner()).area.Size() * (anchorMax - anchorMin))[axis];
    sizeBeyondAnchors[axis] = extent;
}

Vec2 Widget::ScreenPosition() const {
    return LocalToScreen(Vec2(0));
}

void Widget::SetScreenPosition(Vec2 point) {
    const Placement around = Placement::Around(Owner());
    // Undoes the steps by which Placement::Child finds the origin, so the pivot lands on the
    // point.
    SetAnchoredPosition(around.ToLocal(point) - around.area.min - AnchorPointIn(around.area.Size()));
}

Rect Widget::ScreenRect() const {
    return Placement::Of(Owner()).ScreenRect();
}

Vec2 Widget::ScreenToLocal(Vec2 point) const {
    return Placement::Of(Owner()).ToLocal(point);
}

Vec2 Widget::LocalToScreen(Vec2 point) const {
    return Placement::Of(Owner()).transform(point);
}

Vec2 Widget::SizeIn(Vec2 parentSize) const {
    // A margin larger than the parent would make the size negative; it becomes zero instead.
    return glm::max(parentSize * (anchorMax - anchorMin) + sizeBeyondAnchors, 0.f);
}

void Widget::FitTo(Vec2 size) {
    for (const int axis : {0, 1}) {
        if (!Stretches(axis)) sizeBeyondAnchors[axis] = size[axis];
    }
}

Vec2 Widget::CornerIn(Vec2 parentSize) const {
    // Scale and rotation are left out here: the result is the corner of the unscaled rectangle.
    return AnchorPointIn(parentSize) + AnchoredPosition() - SizeIn(parentSize) * pivot;
}

void Canvas::Bind(Fields& field) {
    field("order", order);
}

void Canvas::OnEnable() {
    runningCanvases.emplace_back(this);
}

void Canvas::OnDisable() {
    // Entries whose canvas no longer exists are cleared out on the same occasion.
    std::erase_if(runningCanvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
}

std::vector<Ref<Canvas>> Canvas::Outermost() {
    std::vector<Ref<Canvas>> outermost;
    for (const Ref<Canvas>& canvas : runningCanvases) {
        if (!canvas) continue;
        const Ref<Object> parent = canvas->Owner().Parent();
        // A canvas without a parent is outermost too; the search for an enclosing one starts from
        // the parent.
        if (!parent || !parent->GetInParents<Canvas>()) outermost.push_back(canvas);
    }
    return outermost;
}

void Group::Bind(Fields& field) {
    field("alpha", alpha);
    field("takesPointer", takesPointer);
}

void WorldAnchor::Bind(Fields& field) {
    field.Optional("target", target);
    field("offset", offset);
}

void WorldAnchor::Follow(Widget& widget) const {
    const Ref<Camera> camera = Camera::Main();
    // The offset is added after projection, so it does not shrink with distance from the camera.
    // Without a target or main camera the widget stays where it is.
    if (target && camera) widget.SetScreenPosition(camera->WorldToScreen(*target) + offset);
}

}  // namespace engine
