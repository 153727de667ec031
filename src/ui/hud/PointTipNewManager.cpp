#include "ui/hud/PointTipNewManager.h"

#include <limits>

#include "engine/Basics.h"
#include "engine/ui/Element.h"

namespace {

/// By PointTipTime.
constexpr float kSeconds[] = {1, 2, 4, 6, std::numeric_limits<float>::infinity()};
constexpr float kAlphaSpeed = 4;

/// Something drawn later takes the presses at its middle, such as the open bag over a new row of the task list.
bool IsCovered(const engine::Widget& target, engine::Vec2 middle) {
    const engine::Ref<engine::Object> front = engine::Element::At(middle);
    const engine::Object& own = target.Owner();
    return front && &*front != &own && !front->IsInside(own) && !own.IsInside(*front);
}

}  // namespace

namespace hud {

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
    frame->Owner().SetActive(target->Owner().IsActive() && !IsCovered(*target, area.Center()));
}

}  // namespace hud
