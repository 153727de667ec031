#include "player/ButtonDodge.h"

#include "engine/Basics.h"
#include "engine/render/View.h"
#include "player/PeoplePlayer.h"

using engine::Vec2;

namespace {

/// Where a button's centre would hide his head or chest, measured from his feet.
constexpr engine::Rect kKeepClear{{-0.78f, 0.3f}, {0.78f, 2.05f}};
constexpr float kEasePerSecond = 9;
/// Centre to centre, for two buttons not to overlap.
constexpr float kButtonApart = 1.02f;

/// The rows that show now.
std::vector<const ButtonDodge*>& Shown() {
    static std::vector<const ButtonDodge*> rows;
    return rows;
}

float FromThePlayer(const engine::Object& row) {
    return glm::distance(row.Parent()->Position(), PeoplePlayer::instance->Position());
}

}  // namespace

void ButtonDodge::Bind(engine::Fields& field) {
    field("sideways", sideways);
}

void ButtonDodge::OnCreate() {
    rest = Owner().LocalPosition();
}

void ButtonDodge::OnEnable() {
    justShown = true;
    Shown().push_back(this);
}

void ButtonDodge::OnDisable() {
    std::erase(Shown(), this);
}

void ButtonDodge::OnLateFrame() {
    if (!PeoplePlayer::instance) return;
    Owner().SetLocalPosition(rest);
    const float share = std::exchange(justShown, false) ? 1 : std::min(kEasePerSecond * engine::Time::Delta(), 1.f);
    Vec2 way = WayOffThePlayer();
    way.y += AboveNearerRows(way);
    shift = glm::mix(shift, way, share);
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

float ButtonDodge::AboveNearerRows(Vec2 way) const {
    const float mine = FromThePlayer(Owner());
    const engine::View view;
    float up = 0;
    for (const ButtonDodge* other : Shown()) {
        if (other == this || !other->Owner().IsActive()) continue;
        // Of two as near, the one shown first keeps its place.
        const float theirs = FromThePlayer(other->Owner());
        if (theirs > mine || (theirs == mine && std::ranges::find(Shown(), this) < std::ranges::find(Shown(), other))) {
            continue;
        }
        for (const auto& button : Owner().Children()) {
            if (!button->IsActive()) continue;
            const Vec2 place = view.Flatten(button->Position()) + way;
            for (const auto& nearer : other->Owner().Children()) {
                if (!nearer->IsActive()) continue;
                const Vec2 apart = view.Flatten(nearer->Position()) - place;
                if (std::abs(apart.x) < kButtonApart && std::abs(apart.y) < kButtonApart) {
                    up = std::max(up, apart.y + kButtonApart);
                }
            }
        }
    }
    return up;
}
