#pragma once

#include <vector>

#include "engine/ui/Controls.h"

namespace engine {

/// One pointer that went down on the interface, until it comes up. Every handler that was told of it going down is
/// told of its end exactly once.
class Press {
public:
    Press(int pointer, Vec2 position, Object& target);

    void MoveTo(Vec2 position);
    void Release();
    /// Ends it without a click. The pointer stays the interface's until it is lifted.
    void Cancel();
    /// Cancels it for the handlers that were hidden or are about to be destroyed.
    void DropLostHandlers();

private:
    using Callback = void (PointerHandler::*)(const PointerEvent&);

    void Begin(Object& object);
    void OfferToScrollViews();
    void Tell(const Ref<Component>& handler, Callback callback) const;
    void TellAll(Callback callback) const;

    PointerEvent event;
    Ref<Object> target;
    std::vector<Ref<Component>> handlers;
    bool inside = true;
    bool isDrag = false;
};

}  // namespace engine
