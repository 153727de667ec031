/*
 * Scrolls a content widget along one axis by moving its anchored position. A drag moves the
 * content at once and is also summed over the frame, from which OnFrame measures the speed that
 * carries on as a fling after release. Every movement ends in SetOffset, which clamps it to the
 * range. The offset is not stored but read back from where the content lies, so a new layout is
 * taken into account by itself.
 */
#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Element.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

/// Per second: how fast the measured speed follows the finger, and how fast a fling dies away.
constexpr float kSpeedResponse = 25;
constexpr float kFriction = 4;
constexpr float kRestingSpeed = 8;
constexpr float kNegligibleRange = 0.5f;

constexpr float kBarThickness = 4;
constexpr float kBarInset = 1;
constexpr float kShortestBar = 20;
constexpr Color kBarColor = Color::FromBytes(0x5d, 0x3c, 0x24, 0xa0);

}  // namespace

void ScrollView::Bind(Fields& field) {
    field("content", content);
    field("horizontal", horizontal);
    if (field.IsInspecting()) field.State("progress", Progress());
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
    // The latest finger to go down holds the view; drags and releases of an earlier one are then
    // ignored.
    heldBy = event.pointer;
    speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (heldBy != event.pointer) return;
    const Placement view = Placement::Of(Owner());
    // Both ends of the movement are converted to local units, so a scaled or rotated view still
    // follows the finger.
    const float distance = Forward(view.ToLocal(event.position) - view.ToLocal(event.position - event.delta));
    draggedThisFrame += distance;
    ScrollBy(distance);
}

void ScrollView::OnPointerUp(const PointerEvent& event) {
    if (heldBy == event.pointer) heldBy.reset();
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    // The sum is taken before the early return, so movement from a frame without duration does not
    // inflate the next measurement.
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (seconds <= 0) return;
    if (heldBy) {
        // Smoothing evens out jerky input. Dragging 10 units in 0.02 s measures 500 per second;
        // with a weight of 25 * 0.02 = 0.5, a view at rest goes to 250.
        speed = Lerp(speed, dragged / seconds, kSpeedResponse * seconds);
    } else if (std::abs(speed) > kRestingSpeed) {
        ScrollBy(speed * seconds);
        // The exponential makes the decay independent of the frame rate: after one second about 2%
        // of the speed is left, however many frames that took.
        speed *= std::exp(-kFriction * seconds);
    }
}

bool ScrollView::CanScroll() const {
    return Range(ViewSize()) > kNegligibleRange;
}

void ScrollView::ScrollBy(float distance) {
    const Vec2 view = ViewSize();
    SetOffset(view, Offset(view) + distance);
}

float ScrollView::Progress() const {
    const Vec2 view = ViewSize();
    return Range(view) > 0 ? std::clamp(Offset(view) / Range(view), 0.f, 1.f) : 0;
}

void ScrollView::SetProgress(float share) {
    // Range and offset depend on sizes that the layout sets, so it has to run before they are
    // read.
    Interface::Layout(Owner());
    speed = 0;
    SetOffset(ViewSize(), share * Range(ViewSize()));
}

void ScrollView::Reveal(const Widget& inside) {
    Interface::Layout(Owner());
    speed = 0;
    const Placement view = Placement::Of(Owner());
    const Rect onScreen = inside.ScreenRect();
    // How far the widget sticks out below and above the view, per axis; zero where it does not.
    // The comparison goes through the screen, so the widget may be nested at any depth in the
    // content.
    const Vec2 tooLow = glm::max(view.area.min - view.ToLocal(onScreen.min), 0.f);
    const Vec2 tooHigh = glm::max(view.ToLocal(onScreen.max) - view.area.max, 0.f);
    ScrollBy(Forward(tooLow - tooHigh));
}

void ScrollView::KeepInRange(Vec2 viewSize) {
    const float offset = Offset(viewSize);
    if (offset < 0 || offset > Range(viewSize)) SetOffset(viewSize, offset);
}

void ScrollView::DrawBar(DrawList& list, const Element& element) const {
    const Vec2 view = element.area.Size();
    const float range = Range(view), track = view[Axis()];
    if (range <= kNegligibleRange) return;
    // The bar covers the visible share of the content. A track of 100 with a range of 300 gives
    // 100 * 100 / 400 = 25, and at offset 150 it starts at 75 * 150 / 300 = 37.5.
    const float length = std::max(kShortestBar, track * track / (track + range));
    const float start = (track - length) * Offset(view) / range;
    const Vec2 size = horizontal ? Vec2(length, kBarThickness) : Vec2(kBarThickness, length);
    // With y up, a vertical bar is measured down from the top right corner, so offset 0 puts it at
    // the top.
    const Vec2 corner =
        horizontal ? element.area.min + Vec2(start, kBarInset) : element.area.max - Vec2(kBarInset, start) - size;
    list.AddRect({corner, corner + size}, element.transform, kBarColor * element.tint);
}

Vec2 ScrollView::ViewSize() const {
    return Placement::Of(Owner()).area.Size();
}

float ScrollView::Range(Vec2 viewSize) const {
    return content ? std::max(0.f, (content->SizeIn(viewSize) - viewSize)[Axis()]) : 0;
}

float ScrollView::Offset(Vec2 viewSize) const {
    if (!content) return 0;
    const Vec2 corner = content->CornerIn(viewSize);
    // Zero shows the left end or the top. For a view 100 high and content 300 high, a corner at
    // -200 gives -200 + 300 - 100 = 0, and a corner at 0 gives 200, the full range.
    return horizontal ? -corner.x : corner.y + content->SizeIn(viewSize).y - viewSize.y;
}

void ScrollView::SetOffset(Vec2 viewSize, float offset) {
    if (!content) return;
    // Only the difference is applied, which works for whatever anchors and pivot the content has.
    const float change = std::clamp(offset, 0.f, Range(viewSize)) - Offset(viewSize);
    content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2(-change, 0) : Vec2(0, change)));
}

}  // namespace engine
