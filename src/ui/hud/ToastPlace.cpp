#include "ui/hud/ToastPlace.h"

#include "engine/Basics.h"
#include "engine/ui/Placement.h"

void ToastPlace::Bind(engine::Fields& field) {
    field("text", text);
    field("keepsClearOf", keepsClearOf);
    field("lowFree", lowFree);
    field("top", top);
    field("low", low);
    field("narrowest", narrowest);
    field("widest", widest);
    field("padding", padding);
    field("gap", gap);
}

engine::Vec2 ToastPlace::FreeAtTheTop(const engine::Rect& screen) {
    if (parts.empty()) {
        for (const std::string& name : keepsClearOf) parts.push_back(engine::Scenes::Find(name));
    }
    engine::Vec2 free{screen.min.x, screen.max.x};
    const auto keepClear = [&](const engine::Object& part) {
        const engine::Ref<engine::Widget> widget = part.Get<engine::Widget>();
        if (!widget || !part.IsActive()) return;
        const engine::Rect area = widget->ScreenRect();
        if (area.Center().x < screen.Center().x) {
            free.x = std::max(free.x, area.max.x);
        } else {
            free.y = std::min(free.y, area.min.x);
        }
    };
    for (const engine::Ref<engine::Object>& part : parts) {
        if (!part || !part->IsActive()) continue;
        if (part->Children().empty()) keepClear(*part);
        for (const auto& child : part->Children()) keepClear(*child);
    }
    return free + engine::Vec2(gap, -gap);
}

void ToastPlace::OnLateFrame() {
    const engine::Rect screen = engine::Placement::Around(Owner()).ScreenRect();
    // A pause board stands in the middle, over a dimmed HUD.
    const bool paused = engine::Time::Scale() == 0;
    const engine::Vec2 atTheTop = paused ? engine::Vec2(screen.min.x, screen.max.x) : FreeAtTheTop(screen);
    const bool high = atTheTop.y - atTheTop.x >= narrowest;
    const engine::Vec2 free = high ? atTheTop : engine::Vec2(screen.min.x + lowFree.x, screen.max.x - lowFree.y);
    engine::Widget& rect = *Get<engine::Widget>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, high ? 1 : 0};
    rect.SetAnchoredPosition({(free.x + free.y) / 2 - screen.Center().x, high ? -top : low});
    text->maxWidth = std::min(widest, free.y - free.x - 2 * padding);
}
