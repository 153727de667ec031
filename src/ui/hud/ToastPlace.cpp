#include "ui/hud/ToastPlace.h"

#include "engine/Basics.h"
#include "engine/ui/Placement.h"

void ToastPlace::Bind(engine::Fields& field) {
    field("text", text);
    field("topFree", topFree);
    field("lowFree", lowFree);
    field("top", top);
    field("low", low);
    field("narrowest", narrowest);
    field("widest", widest);
    field("padding", padding);
}

void ToastPlace::OnLateFrame() {
    const float width = engine::Placement::Around(Owner()).area.Size().x;
    const bool high = width - topFree.x - topFree.y >= narrowest;
    const engine::Vec2 free = high ? topFree : lowFree;
    engine::Widget& rect = *Get<engine::Widget>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, high ? 1 : 0};
    rect.SetAnchoredPosition({(free.x - free.y) / 2, high ? -top : low});
    text->maxWidth = std::min(widest, width - free.x - free.y - 2 * padding);
}
