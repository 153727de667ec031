#include "engine/ui/Element.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPressedShrink = 0.07f;
constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};
constexpr Color kDisabledTint{0.72f, 0.72f, 0.72f, 0.75f};

void ApplyLookOf(const Button& button, Element& element) {
    if (button.quiet) return;
    if (!button.interactable) element.tint = element.tint * kDisabledTint;
    const float depth = button.Depth();
    if (depth <= 0) return;
    const Vec2 center = element.area.Center();
    element.transform =
        element.transform * Affine::Move(center) * Affine::Scale(1 - kPressedShrink * depth) * Affine::Move(-center);
    element.tint = element.tint * Lerp(kWhite, kPressedTint, depth);
}

void ClipToItself(Element& element) {
    const Rect own = element.ScreenRect();
    const Rect outer = element.clip.value_or(own);
    element.clip = {glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
}

void List(Object& object, const Element& parent, std::vector<Element>& elements) {
    const Parts parts(object);
    if (parts.hasDisabledCanvas) return;
    Element element{parent.Child(object, parts.widget),
                    &object,
                    parts,
                    parent.clip,
                    parent.tint,
                    parent.order,
                    parent.takesPointer};
    if (parts.canvas) {
        element.order = parts.canvas->order;
        element.clip.reset();
    }
    if (parts.group) {
        element.tint.a *= std::clamp(parts.group->alpha, 0.f, 1.f);
        element.takesPointer &= parts.group->takesPointer;
    }
    if (parts.button) ApplyLookOf(*parts.button, element);
    elements.push_back(element);

    if (parts.mask || parts.scrollView) ClipToItself(element);
    for (const Ref<Object>& child : object.Children()) {
        if (child->IsActiveSelf()) List(*child, element, elements);
    }
    if (parts.scrollView) elements.emplace_back(element).isScrollBar = true;
}

}  // namespace

void Element::ListAll(std::vector<Element>& elements) {
    elements.clear();
    for (const Ref<Canvas>& canvas : Canvas::Outermost()) {
        Object& root = canvas->Owner();
        List(root, {Around(root), &root, Parts(root)}, elements);
    }
    if (!std::ranges::is_sorted(elements, {}, &Element::order)) std::ranges::stable_sort(elements, {}, &Element::order);
}

Ref<Object> Element::At(Vec2 point) {
    std::vector<Element> elements;
    ListAll(elements);
    const auto front = std::find_if(elements.rbegin(), elements.rend(),
                                    [&](const Element& element) { return element.StopsPressAt(point); });
    return front == elements.rend() ? nullptr : front->object;
}

bool Element::StopsPresses() const {
    const bool blocks = (parts.picture && parts.picture->blocks) || (parts.text && parts.text->blocks);
    return takesPointer && !isScrollBar && (blocks || parts.handlesPointer);
}

bool Element::StopsPressAt(Vec2 point) const {
    return StopsPresses() && (!clip || clip->Contains(point)) && Contains(point);
}

}  // namespace engine
