#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Parts.h"
#include "engine/ui/Placement.h"

namespace engine {

/// One shown interface object, with all that its parents do to it. Use it at once; never store it.
struct Element : Placement {
    Object* object;
    Parts parts;
    std::optional<Rect> clip;
    Color tint;
    int order = 0;
    bool takesPointer = true;
    /// A scroll view is listed a second time after its subtree, for its bar.
    bool isScrollBar = false;

    /// Everything that is shown, back to front.
    static void ListAll(std::vector<Element>& elements);
    /// The frontmost object that takes a press at this point, or none when the world gets it.
    static Ref<Object> At(Vec2 point);

    bool IsClippedAway() const { return clip && !clip->Overlaps(ScreenRect()); }
    /// It has a pointer handler or a graphic that blocks.
    bool StopsPresses() const;
    bool StopsPressAt(Vec2 point) const;
};

}  // namespace engine
