/*
 * Carries one pointer from press to release and passes its events to the handlers on the pressed
 * object. The constructor collects the handlers, MoveTo sends drags, and Release or Cancel ends
 * the press and empties the list. Once a movement becomes a drag, a scroll view at or above the
 * target may take the press over. Handlers that stop running meanwhile are told of the pointer's
 * end and dropped before each move or release.
 */
#include "engine/ui/Press.h"

#include <algorithm>

#include "engine/ui/Element.h"
#include "engine/ui/Parts.h"
#include "engine/ui/Placement.h"

namespace engine {
namespace {

/// A finger that moves less than this is still tapping.
constexpr float kDragThreshold = 10;

bool IsLost(const Ref<Component>& handler) {
    if (!handler || !handler->IsRunning()) return true;
    for (Ref<Object> object = handler->Owner(); object; object = object->Parent()) {
        if (object->IsBeingDestroyed()) return true;
    }
    return false;
}

/// Something that is no part of the target now lies over it, such as a board that opened while it was held.
bool IsCovered(const Object& target, Vec2 point) {
    std::vector<Element> elements;
    Element::ListAll(elements);
    // The search starts at the target's own element, so whatever is listed before it cannot cover
    // it. A target that is not listed leaves an empty range, and the answer is false.
    return std::any_of(std::ranges::find(elements, &target, &Element::object), elements.end(),
                       [&](const Element& over) {
                           return over.object != &target && !over.object->IsInside(target) && over.StopsPressAt(point);
                       });
}

bool KeepsDrags(const Ref<Component>& handler) {
    return handler && dynamic_cast<PointerHandler&>(*handler).KeepsDrags();
}

}  // namespace

Press::Press(int pointer, Vec2 position, Object& object) : event{pointer, position, position} {
    Begin(object);
}

void Press::Begin(Object& object) {
    target = object;
    for (const auto& component : object.Components()) {
        if (dynamic_cast<PointerHandler*>(component.get()) && !IsLost(*component)) handlers.emplace_back(*component);
    }
    TellAll(&PointerHandler::OnPointerDown);
}

void Press::MoveTo(Vec2 position) {
    DropLostHandlers();
    event.delta = position - std::exchange(event.position, position);
    if (!target || event.delta == Vec2(0)) return;
    // The distance is measured from the press position, not from the last event, so many small
    // steps add up to a drag.
    if (!isDrag && glm::distance(position, event.pressPosition) > kDragThreshold) {
        isDrag = true;
        OfferToScrollViews();
    }
    TellAll(&PointerHandler::OnDrag);
    const bool wasInside = std::exchange(inside, Placement::Of(*target).Contains(position));
    if (wasInside && !inside) TellAll(&PointerHandler::OnPointerExit);
}

void Press::OfferToScrollViews() {
    if (std::ranges::any_of(handlers, KeepsDrags)) return;
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    for (Ref<Object> object = target; object; object = object->Parent()) {
        const ScrollView* view = Parts(*object).scrollView;
        // The view must scroll along the axis of greater travel: (12, 5) suits a horizontal view,
        // (5, 12) a vertical one, and a tie counts as vertical. A view with nothing to scroll is
        // passed over in favour of one further out.
        if (!view || view->horizontal != (travel.x > travel.y) || !view->CanScroll()) continue;
        if (object != target) {
            // Cancel must come first: it tells the old handlers and clears the list that Begin
            // then fills. isDrag stays set, so the view receives the current movement as its first
            // drag.
            Cancel();
            Begin(*object);
        }
        return;
    }
}

void Press::Release() {
    DropLostHandlers();
    // A remaining handler has just passed IsLost, so its owner, the target, still exists and may
    // be dereferenced.
    if (!handlers.empty() && IsCovered(*target, event.position)) return Cancel();
    TellAll(&PointerHandler::OnPointerUp);
    const bool scrolled = isDrag && target && Parts(*target).scrollView;
    for (const Ref<Component>& handler : handlers) {
        // IsLost is asked again for each handler because a callback just before may have disabled
        // or destroyed it.
        if (inside && !scrolled && !IsLost(handler)) Tell(handler, &PointerHandler::OnClick);
    }
    handlers.clear();
}

void Press::Cancel() {
    TellAll(&PointerHandler::OnPointerUp);
    handlers.clear();
}

void Press::DropLostHandlers() {
    std::erase_if(handlers, [this](const Ref<Component>& handler) {
        if (!IsLost(handler)) return false;
        // The handler is told before its entry is erased. One that no longer exists is null here,
        // and Tell skips it.
        Tell(handler, &PointerHandler::OnPointerUp);
        return true;
    });
}

void Press::Tell(const Ref<Component>& handler, Callback callback) const {
    if (handler) handler->Guarded([&] { (dynamic_cast<PointerHandler&>(*handler).*callback)(event); });
}

void Press::TellAll(Callback callback) const {
    for (const Ref<Component>& handler : handlers) Tell(handler, callback);
}

}  // namespace engine
