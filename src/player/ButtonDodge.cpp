#include "player/ButtonDodge.h"

#include "engine/Basics.h"
#include "engine/render/View.h"
#include "player/PeoplePlayer.h"

using engine::Vec2;

namespace {

/// Where a button's centre would hide his head or chest, measured from his feet.
constexpr engine::Rect kKeepClear{{-0.78f, 0.3f}, {0.78f, 2.05f}};
constexpr float kEasePerSecond = 9;

}  // namespace

void ButtonDodge::Bind(engine::Fields& field) {
    field("sideways", sideways);
}

void ButtonDodge::OnCreate() {
    rest = Owner().LocalPosition();
}

void ButtonDodge::OnEnable() {
    justShown = true;
}

void ButtonDodge::OnLateFrame() {
    if (!PeoplePlayer::instance) return;
    Owner().SetLocalPosition(rest);
    const float share = std::exchange(justShown, false) ? 1 : std::min(kEasePerSecond * engine::Time::Delta(), 1.f);
    shift = glm::mix(shift, WayOffThePlayer(), share);
    Owner().SetLocalPosition(rest + glm::inverse(Owner().Parent()->Axes()) * engine::Vec3(shift, 0));
}

Vec2 ButtonDodge::WayOffThePlayer() const {
    float left = 0, right = 0, up = 0;
    for (const auto& button : Owner().Children()) {
        if (!button->IsActive()) continue;
        const Vec2 place = engine::View{}.Flatten(button->Position() - PeoplePlayer::instance->Position());
        if (place.y <= kKeepClear.min.y || place.y >= kKeepClear.max.y) continue;
        left = std::max(left, place.x - kKeepClear.min.x);
        right = std::max(right, kKeepClear.max.x - place.x);
        if (std::abs(place.x) < kKeepClear.max.x) up = std::max(up, kKeepClear.max.y - place.y);
    }
    if (!sideways || up <= std::min(left, right)) return {0, up};
    return {left < right ? -left : right, 0};
}
