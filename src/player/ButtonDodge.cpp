#include "player/ButtonDodge.h"

#include <limits>
#include <optional>

#include "engine/Basics.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/ui/Element.h"
#include "player/PeoplePlayer.h"
#include "player/WorldButtons.h"

using engine::Vec2;

namespace {

/// Where a button's centre would hide his head or chest, measured from his feet.
constexpr engine::Rect kKeepClear{{-0.78f, 0.3f}, {0.78f, 2.05f}};
constexpr float kEasePerSecond = 9;
/// Centre to centre, for two buttons not to overlap; half of it from a button's centre to the edge of the screen.
constexpr float kButtonApart = 1.02f;
/// Of the search for a way off other rows, in world units along the screen, in the order in which ways are tried at
/// one length.
constexpr float kClearStep = 0.05f, kClearReach = 3;
constexpr Vec2 kWays[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
/// The way taken in the last frame is kept while it is no longer than this beyond the shortest, so that a row does not
/// swing from side to side as the view or he moves by a little.
constexpr float kKeepToTheWay = 0.3f;
/// Rising above the rows that it would cover keeps a farther thing's row over a nearer one's, as a player looks for it,
/// so another way is taken only where it is shorter by more than a button.
constexpr float kRatherRise = kButtonApart;
/// The way off him leaves a button on the very edge of where it would hide him; so little within does not count.
constexpr float kOnTheEdge = 0.01f;

/// A row that lies farther off the screen is left there.
constexpr float kOntoTheScreenAtMost = 1.5f;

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

/// A button's centre so far from his feet would hide his head or chest.
bool Hides(Vec2 fromFeet) {
    return fromFeet.x > kKeepClear.min.x + kOnTheEdge && fromFeet.x < kKeepClear.max.x - kOnTheEdge &&
           fromFeet.y > kKeepClear.min.y + kOnTheEdge && fromFeet.y < kKeepClear.max.y - kOnTheEdge;
}

bool Overlap(Vec2 one, Vec2 other) {
    const Vec2 apart = glm::abs(other - one);
    return apart.x < kButtonApart && apart.y < kButtonApart;
}

/// Where the shown buttons of a row lie along the screen, moved by `way`.
std::vector<Vec2> PlacesOf(const engine::Object& row, Vec2 way) {
    const engine::View view;
    std::vector<Vec2> places;
    for (const auto& button : row.Children()) {
        if (button->IsActive()) places.push_back(view.Flatten(button->Position()) + way);
    }
    return places;
}

/// The screen as the main camera shows it, for places along it in world units.
class ScreenView {
public:
    ScreenView() {
        if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) view = camera->CurrentView();
    }

    /// Where the centre of a button may lie for its face to be wholly on the screen; anywhere without a camera.
    engine::Rect Room() const {
        if (!view) return {Vec2(-std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::max())};
        const Vec2 middle = view->Flatten(view->eye), half = view->area.Size() / (2 * view->scale) - kButtonApart / 2;
        return {middle - half, middle + half};
    }

    /// A control of the interface would take a press meant for a button there.
    bool UnderTheInterface(Vec2 place) const {
        if (!view) return false;
        const Vec2 at = view->area.Center() + (place - view->Flatten(view->eye)) * view->scale;
        const float reach = kButtonReach * view->scale;
        const Vec2 probes[] = {at, at + Vec2(reach, 0), at - Vec2(reach, 0), at + Vec2(0, reach), at - Vec2(0, reach)};
        return std::ranges::any_of(PressTakers(), [&](const engine::Rect& taker) {
            return std::ranges::any_of(probes, [&](Vec2 probe) { return taker.Contains(probe); });
        });
    }

private:
    std::optional<engine::View> view;
};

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
    const Vec2 off = OffTheRowsItGivesWayTo(way);
    lastWay = off == Vec2(0) ? off : engine::Normalized(off);
    way += off;
    way += OntoTheScreen(way);
    way += OutFromUnderTheInterface(way);
    shift = glm::mix(shift, way, share);
    // Also on its way there, as the view moves.
    shift += OntoTheScreen(shift);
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

Vec2 ButtonDodge::OffTheRowsItGivesWayTo(Vec2 way) const {
    const engine::View view;
    const std::vector<Vec2> mine = PlacesOf(Owner(), way);
    if (mine.empty()) return {};
    std::vector<Vec2> others;
    for (const engine::Ref<WorldButton>& button : WorldButton::Pressable()) {
        const engine::Ref<engine::Object> row = button->Owner().Parent();
        if (row && row != &Owner() && GivesWayTo(*row)) others.push_back(view.Flatten(button->Owner().Position()));
    }
    const ScreenView screen;
    const engine::Rect room = screen.Room();
    const Vec2 him = view.Flatten(PeoplePlayer::instance->Position());
    const auto fits = [&](Vec2 offset, bool heedRows, bool heedScreen) {
        // Off the screen by a little it is drawn back onto it, and must be clear where it lands.
        if (!heedScreen) offset += OntoTheScreen(way + offset);
        return std::ranges::all_of(mine, [&](Vec2 place) {
            place += offset;
            if ((heedScreen && !room.Contains(place)) || (offset != Vec2(0) && Hides(place - him))) return false;
            if (heedRows && std::ranges::any_of(others, [&](Vec2 other) { return Overlap(place, other); }))
                return false;
            return !screen.UnderTheInterface(place);
        });
    };
    // Off the rows and on the screen; where the screen leaves no room, as while the view still comes to him, off the
    // rows alone, so that it does not land on them meanwhile; and last on the screen, over a row if it must.
    constexpr std::pair<bool, bool> kTries[] = {{true, true}, {true, false}, {false, true}};
    for (const auto& [heedRows, heedScreen] : kTries) {
        if (fits(Vec2(0), heedRows, heedScreen)) return {};
        std::optional<Vec2> best;
        float least = 0;
        for (const Vec2 direction : kWays) {
            for (float step = kClearStep; step <= kClearReach; step += kClearStep) {
                if (!fits(direction * step, heedRows, heedScreen)) continue;
                const float length =
                    (direction == lastWay ? step - kKeepToTheWay : step) + (direction == kWays[0] ? 0 : kRatherRise);
                if (!best || length < least) best = direction * step, least = length;
                break;
            }
        }
        if (best) return *best;
    }
    return {};
}

bool ButtonDodge::GivesWayTo(const engine::Object& row) const {
    const engine::Ref<ButtonDodge> other = row.Get<ButtonDodge>();
    if (!other) return true;
    if (other->yields != yields) return yields;
    const float mine = FromThePlayer(Owner()), theirs = FromThePlayer(row);
    if (theirs != mine) return theirs < mine;
    return std::ranges::find(Shown(), other.Get()) < std::ranges::find(Shown(), this);
}

Vec2 ButtonDodge::OntoTheScreen(Vec2 way) const {
    const std::vector<Vec2> places = PlacesOf(Owner(), way);
    if (places.empty()) return {};
    Vec2 low = places.front(), high = places.front();
    for (const Vec2 place : places) {
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    const engine::Rect room = ScreenView().Room();
    const Vec2 move = glm::max(room.min - low, Vec2(0)) + glm::min(room.max - high, Vec2(0));
    // Farther out its thing is out of sight, as while the view still comes to him after a long way.
    return glm::length(move) <= kOntoTheScreenAtMost ? move : Vec2(0);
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
