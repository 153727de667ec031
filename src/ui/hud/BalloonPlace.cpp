#include "ui/hud/BalloonPlace.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Basics.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Element.h"
#include "player/WorldButtons.h"

namespace {

constexpr float kGap = 4;
/// How near the tail may come to either end of the balloon, past its rounded corner.
constexpr float kTailInset = 16;
/// How far the tail may lean off the middle of the speaker, to either side, and still point at him.
constexpr float kTailLean = 12;
/// A tail moved away from him points at him from further off, so it may lean further: by this much more for each unit
/// that it moved, some 35 degrees. A button over his head, with no room above it, then still leaves a place beside it.
constexpr float kTailLeanPerRise = 0.7f;

engine::Rect Moved(const engine::Rect& area, engine::Vec2 way) {
    return {area.min + way, area.max + way};
}

/// Turns the screen a quarter at a time, so that the way from the speaker to his balloon points up, and back.
struct Turn {
    engine::Vec2 away, along{away.y, -away.x};

    engine::Vec2 In(engine::Vec2 v) const { return {glm::dot(v, along), glm::dot(v, away)}; }
    engine::Vec2 Out(engine::Vec2 v) const { return along * v.x + away * v.y; }
    engine::Rect In(const engine::Rect& area) const { return Spanned(In(area.min), In(area.max)); }
    engine::Rect Out(const engine::Rect& area) const { return Spanned(Out(area.min), Out(area.max)); }
    static engine::Rect Spanned(engine::Vec2 a, engine::Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }
};

/// The buttons that show on the interface and over things in the world, and that a balloon moved within `reach`
/// might lie on. Quiet ones are dimmers and other tap areas as large as their boards.
std::vector<engine::Rect> ButtonsWithin(const engine::Rect& reach) {
    std::vector<engine::Rect> areas;
    const auto note = [&](const engine::Rect& area) {
        if (area.Overlaps(reach)) areas.push_back(area);
    };
    std::vector<engine::Element> elements;
    engine::Element::ListAll(elements);
    for (const engine::Element& element : elements) {
        const engine::Button* button = element.parts.button;
        if (button && !button->quiet && element.takesPointer && element.tint.a > 0 && !element.IsClippedAway()) {
            note(element.ScreenRect());
        }
    }
    for (const engine::Ref<WorldButton>& button : WorldButton::Pressable()) {
        if (button) note(button->ScreenArea());
    }
    return areas;
}

}  // namespace

void BalloonPlace::Bind(engine::Fields& field) {
    field("back", back);
    field("tail", tail);
    field("away", away);
    field("yieldsTo", yieldsTo);
}

void BalloonPlace::OnCreate() {
    backRest = back->AnchoredPosition();
    tailRest = tail->AnchoredPosition();
}

void BalloonPlace::OnLateFrame() {
    back->SetAnchoredPosition(backRest);
    tail->SetAnchoredPosition(tailRest);
    last = WayOffTheButtons();
    back->SetAnchoredPosition(backRest + last.balloon);
    tail->SetAnchoredPosition(tailRest + last.tail);
}

void BalloonPlace::OnDisable() {
    last = {};
}

BalloonPlace::Way BalloonPlace::WayOffTheButtons() const {
    const Turn turn{away};
    const engine::Rect balloon = turn.In(back->ScreenRect()), tailArea = turn.In(tail->ScreenRect());
    const engine::Rect screen = turn.In(engine::Placement::OfScreen().ScreenRect());
    // The tail stays under the balloon, past its rounded corners, leaning a little where the balloon slides far.
    const float tailX = tailArea.Center().x;
    const float leftMost = tailX + kTailInset - balloon.max.x, rightMost = tailX - kTailInset - balloon.min.x;
    const auto wayOf = [&](float slide, float rise) {
        const float lean = std::clamp(slide, leftMost, rightMost) - slide;
        return Way{{slide, rise}, {-lean, rise}};
    };
    const auto leanAt = [](float rise) { return kTailLean + kTailLeanPerRise * rise; };
    const float farthestLean = leanAt(screen.max.y - tailArea.min.y);
    const engine::Rect reach{{balloon.min.x + leftMost - farthestLean, std::min(balloon.min.y, tailArea.min.y)},
                             {balloon.max.x + rightMost + farthestLean, screen.max.y}};
    std::vector<engine::Rect> inTheWay = ButtonsWithin(turn.Out(reach));
    for (const engine::Ref<engine::Widget>& other : yieldsTo) {
        if (other && other->Owner().IsActive() && other->ScreenRect().Overlaps(turn.Out(reach))) {
            inTheWay.push_back(other->ScreenRect());
        }
    }
    if (inTheWay.empty()) return {};
    for (engine::Rect& area : inTheWay) area = turn.In(area);

    // Fewest buttons covered, then the least of them, then the shortest way. A long line on a narrow screen may find
    // no place that leaves all free.
    struct Cost {
        int covered = 0;
        float area = 0, way = 0;
        auto operator<=>(const Cost&) const = default;
    };
    const auto costOf = [&](const Way& way) -> std::optional<Cost> {
        const engine::Rect moved = Moved(balloon, way.balloon), movedTail = Moved(tailArea, way.tail);
        if (!screen.Contains(moved.min) || !screen.Contains(moved.max)) return std::nullopt;
        Cost cost{.way = std::abs(way.balloon.x) + way.balloon.y + std::abs(way.tail.x)};
        for (const engine::Rect& button : inTheWay) {
            if (!button.Overlaps(moved) && !button.Overlaps(movedTail)) continue;
            const engine::Vec2 common = glm::min(button.max, moved.max) - glm::max(button.min, moved.min);
            ++cost.covered;
            cost.area += std::max(common.x, 0.f) * std::max(common.y, 0.f);
        }
        return cost;
    };

    // Along its tail to either side of a button, or away with its tail past one.
    std::vector<float> slides{0, leftMost, rightMost}, rises{0};
    for (const engine::Rect& button : inTheWay) {
        slides.push_back(button.max.x + kGap - balloon.min.x);
        slides.push_back(button.min.x - kGap - balloon.max.x);
        rises.push_back(button.max.y + kGap - balloon.min.y);
        rises.push_back(button.max.y + kGap - tailArea.min.y);
    }
    std::erase_if(rises, [](float rise) { return rise < 0; });
    Way best;
    std::optional<Cost> bestCost = costOf(best);
    for (const float slide : slides) {
        for (const float rise : rises) {
            const Way way = wayOf(std::clamp(slide, leftMost - leanAt(rise), rightMost + leanAt(rise)), rise);
            const std::optional<Cost> cost = costOf(way);
            if (cost && (!bestCost || *cost < *bestCost)) best = way, bestCost = cost;
        }
    }
    // Once moved, it stays where it was while that covers no more than the best place: the buttons drift and bob as he
    // walks, and a balloon that followed each of them would shake from frame to frame.
    const Way kept{turn.In(last.balloon), turn.In(last.tail)};
    const std::optional<Cost> keptCost = costOf(kept);
    if (bestCost && bestCost->way > 0 && keptCost && keptCost->covered <= bestCost->covered) return last;
    return {turn.Out(best.balloon), turn.Out(best.tail)};
}
