/*
 * Places the toast anew each frame and limits its text width. It works with horizontal spans, kept
 * in a Vec2 whose x is the left end and y the right end. One span is worked out for the top and
 * one for the bottom; side boards narrow both, and the top wins if it is still wide enough. The
 * HUD parts are looked up by name once and then kept.
 */
#include "ui/hud/ToastPlace.h"

#include "engine/Basics.h"
#include "engine/ui/Placement.h"

namespace {

using engine::Ref, engine::Object;

/// The parts are looked for under these alone: on a large land, a name that is not there (the training's step) would
/// otherwise have every object of the world searched.
std::vector<Ref<Object>> InterfaceRoots() {
    std::vector<Ref<Object>> roots;
    for (const Ref<engine::Canvas>& canvas : engine::Canvas::Outermost()) {
        Ref<Object> root = canvas->Owner();
        while (root->Parent()) root = root->Parent();
        // Several canvases can share a root, which needs searching only once.
        if (std::ranges::find(roots, root) == roots.end()) roots.push_back(root);
    }
    // Gives the search a fixed order, whatever order the canvases come in.
    std::ranges::sort(roots, {}, &Object::Id);
    return roots;
}

}  // namespace

void ToastPlace::Bind(engine::Fields& field) {
    field("text", text);
    field("keepsClearOf", keepsClearOf);
    field("besideOf", besideOf);
    field("lowFree", lowFree);
    field("lowFreeBeside", lowFreeBeside);
    field("top", top);
    field("low", low);
    field("narrowest", narrowest);
    field("widest", widest);
    field("widestInPause", widestInPause);
    field("padding", padding);
    field("gap", gap);
}

// The part's middle decides which end moves. On a screen from 0 to 1000 with a gap of 10, a part
// from 0 to 200 moves the left end to 210, and one from 850 to 1000 moves the right end to 840.
void ToastPlace::KeepClear(const engine::Object& part, const engine::Rect& screen, engine::Vec2& free) const {
    const engine::Ref<engine::Widget> widget = part.Get<engine::Widget>();
    if (!widget || !part.IsActive()) return;
    const engine::Rect area = widget->ScreenRect();
    if (area.Center().x < screen.Center().x) {
        free.x = std::max(free.x, area.max.x + gap);
    } else {
        free.y = std::min(free.y, area.min.x - gap);
    }
}

engine::Vec2 ToastPlace::FreeAtTheTop(const engine::Rect& screen) {
    if (parts.empty()) {
        const std::vector<Ref<Object>> roots = InterfaceRoots();
        // A name that is not found leaves a null entry, which the loop below skips; the list is
        // then no longer empty, so the search is not repeated.
        for (const std::string& name : keepsClearOf) parts.push_back(engine::Scenes::FindAmong(roots, name));
    }
    engine::Vec2 free{screen.min.x + gap, screen.max.x - gap};
    for (const engine::Ref<engine::Object>& part : parts) {
        if (!part || !part->IsActive()) continue;
        // A part without children is measured itself; a holder counts only through its children.
        if (part->Children().empty()) KeepClear(*part, screen, free);
        for (const auto& child : part->Children()) KeepClear(*child, screen, free);
    }
    return free;
}

void ToastPlace::OnLateFrame() {
    const engine::Rect screen = engine::Placement::Around(Owner()).ScreenRect();
    // A pause board stands in the middle, over a dimmed HUD.
    const bool paused = engine::Time::Scale() == 0;
    engine::Vec2 atTheTop = paused ? engine::Vec2(screen.min.x, screen.max.x) : FreeAtTheTop(screen);
    engine::Vec2 atTheBottom{screen.min.x + lowFree.x, screen.max.x - lowFree.y};
    if (sideBoards.empty()) {
        const std::vector<Ref<Object>> roots = InterfaceRoots();
        for (const std::string& name : besideOf) sideBoards.push_back(engine::Scenes::FindAmong(roots, name));
    }
    for (const engine::Ref<engine::Object>& board : sideBoards) {
        if (!board || !board->IsActive() || paused) continue;
        // The board hides the stick and the throw pad; the bag's button stays.
        atTheBottom.y = screen.max.x - lowFreeBeside;
        KeepClear(*board, screen, atTheTop);
        KeepClear(*board, screen, atTheBottom);
    }
    const bool high = atTheTop.y - atTheTop.x >= narrowest;
    // With the span 210 to 840 the width is 630, so a `narrowest` of 600 keeps the toast at the
    // top and 700 sends it low.
    const engine::Vec2 free = high ? atTheTop : atTheBottom;
    engine::Widget& rect = *Get<engine::Widget>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, high ? 1 : 0};
    // The anchor is the screen's middle, so the position is an offset from it: 525 - 500 = 25 for
    // that span.
    rect.SetAnchoredPosition({(free.x + free.y) / 2 - screen.Center().x, high ? -top : low});
    text->maxWidth = std::min(paused ? widestInPause : widest, free.y - free.x - 2 * padding);
}
