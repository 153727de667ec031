#include "player/ButtonDodge.h"

#include "engine/Basics.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/ui/Element.h"
#include "player/PeoplePlayer.h"

using engine::Vec2;

namespace {

/// Where a button's centre would hide his head or chest, measured from his feet.
constexpr engine::Rect kKeepClear{{-0.78f, 0.3f}, {0.78f, 2.05f}};
constexpr float kEasePerSecond = 9;
/// Centre to centre, for two buttons not to overlap.
constexpr float kButtonApart = 1.02f;

/// Of a button's face, from its centre: where a control may not lie.
constexpr float kButtonReach = 0.34f;
/// Towards the middle of the screen, in world units.
constexpr float kOutStep = 0.25f;

/// The rows that show now.
std::vector<const ButtonDodge*>& Shown() {
    static std::vector<const ButtonDodge*> rows;
    return rows;
}

/// The controls of the interface that take a press, as they stand in this frame.
const std::vector<engine::Rect>& PressTakers() {
    static std::int64_t frame = -1;
    static std::vector<engine::Rect> takers;
    if (frame == engine::Time::FrameNumber()) return takers;
    frame = engine::Time::FrameNumber();
    static std::vector<engine::Element> elements;
    elements.clear();
    engine::Element::ListAll(elements);
    takers.clear();
    for (const engine::Element& element : elements) {
        if (!element.StopsPresses() || element.IsClippedAway()) continue;
        engine::Rect rect = element.ScreenRect();
        if (element.clip) rect = {glm::max(rect.min, element.clip->min), glm::min(rect.max, element.clip->max)};
        takers.push_back(rect);
    }
    return takers;
}

float FromThePlayer(const engine::Object& row) {
    return glm::distance(row.Parent()->Position(), PeoplePlayer::instance->Position());
}

}  // namespace

void ButtonDodge::Bind(engine::Fields& field) {
    field("sideways", sideways);
    field("yields", yields);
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
    way += OutFromUnderTheInterface(way);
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
        // A row that yields gives way to every other. Of two alike the nearer keeps its place, and of two as near the
        // one shown first.
        if (other->yields != yields) {
            if (other->yields) continue;
        } else if (const float theirs = FromThePlayer(other->Owner());
                   theirs > mine ||
                   (theirs == mine && std::ranges::find(Shown(), this) < std::ranges::find(Shown(), other))) {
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

Vec2 ButtonDodge::OutFromUnderTheInterface(Vec2 way) const {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return {};
    const engine::View view = camera->CurrentView();
    std::vector<Vec2> probes;
    Vec2 middle{0};
    for (const auto& button : Owner().Children()) {
        if (!button->IsActive()) continue;
        const Vec2 at = view.ToCanvas(button->Position()) + way * view.scale;
        const float reach = kButtonReach * view.scale;
        probes.insert(probes.end(),
                      {at, at + Vec2(reach, 0), at - Vec2(reach, 0), at + Vec2(0, reach), at - Vec2(0, reach)});
        middle += at;
    }
    if (probes.empty()) return {};
    middle /= static_cast<float>(probes.size() / 5);
    const std::vector<engine::Rect>& takers = PressTakers();
    const auto clear = [&](Vec2 offset) {
        return std::ranges::none_of(probes, [&](Vec2 probe) {
            return std::ranges::any_of(takers,
                                       [&](const engine::Rect& taker) { return taker.Contains(probe + offset); });
        });
    };
    const Vec2 toMiddle = view.area.Center() - middle;
    const float far = glm::length(toMiddle) / view.scale;
    for (float step = 0; step <= far; step += kOutStep) {
        const Vec2 out = engine::Normalized(toMiddle) * step;
        if (clear(out * view.scale)) return out;
    }
    return {};
}
