#include "ui/hud/LookOtherTextEnity.h"

#include "engine/Basics.h"
#include "world_objects/build_menu/BuildManager.h"

namespace {

constexpr float kGap = 4;
/// How near the tail may come to either end of the balloon, past its rounded corner.
constexpr float kTailInset = 16;

}  // namespace

void LookOtherTextEnity::Bind(engine::Fields& field) {
    FloatingMessage::Bind(field);
    field("text", text);
    field("back", back);
    field("tail", tail);
    field("keepsOffTabs", keepsOffTabs);
}

void LookOtherTextEnity::OnCreate() {
    backRest = back->AnchoredPosition();
    tailRest = tail->AnchoredPosition();
}

void LookOtherTextEnity::ShowText(std::string_view textStr, float time, engine::Ref<engine::Object> target) {
    text->text = textStr;
    Show(time, target);
}

void LookOtherTextEnity::OnLateFrame() {
    back->SetAnchoredPosition(backRest);
    tail->SetAnchoredPosition(tailRest);
    if (!keepsOffTabs || !BuildManager::instance) return;
    const engine::Vec2 way = WayOffTheTabs();
    back->SetAnchoredPosition(backRest + way);
    tail->SetAnchoredPosition(tailRest + engine::Vec2(0, way.y));
}

engine::Vec2 LookOtherTextEnity::WayOffTheTabs() const {
    const std::optional<engine::Rect> tabs = BuildManager::instance->TabBarArea();
    const engine::Rect balloon = back->ScreenRect();
    if (!tabs || !balloon.Overlaps(*tabs)) return engine::Vec2(0);
    const float tailX = tail->ScreenRect().Center().x;
    const float right = std::min(tabs->max.x + kGap - balloon.min.x, tailX - kTailInset - balloon.min.x);
    if (balloon.min.x + right >= tabs->max.x) return {right, 0};
    return {right, tabs->max.y + kGap - balloon.min.y};
}
