#include "ui/hud/PointTipNewManager.h"

#include <limits>

#include "engine/Basics.h"

namespace {

/// By PointTipTime.
constexpr float kSeconds[] = {1, 2, 4, 6, std::numeric_limits<float>::infinity()};
constexpr float kAlphaSpeed = 4;

}  // namespace

void PointTipNewManager::Bind(engine::Fields& field) {
    field("frame", frame);
    field.State("target", target);
}

void PointTipNewManager::GiveThePointTip(engine::Ref<engine::Widget> rt, PointTipTime type) {
    target = rt;
    showTime = kSeconds[static_cast<int>(type)];
    shownTime = 0;
}

void PointTipNewManager::SetDisable() {
    target = nullptr;
    frame->Owner().SetActive(false);
}

void PointTipNewManager::OnLateFrame() {
    shownTime += engine::Time::Delta();
    if (!target || shownTime >= showTime) return SetDisable();

    // It follows its target, which may still be sliding or scrolling into place.
    const engine::Rect area = target->ScreenRect();
    engine::Widget& rect = *frame->Get<engine::Widget>();
    rect.SetSize(area.Size());
    rect.SetScreenPosition(area.Center());
    frame->alpha = 1 - std::abs(std::fmod(shownTime * kAlphaSpeed, 2.f) - 1);
    frame->Owner().SetActive(target->Owner().IsActive());
}
