/*
 * Moves the player over the ground the way a finger on the on-screen stick would, and registers
 * this as the commands "walk" and "place". Steer is the core: it waits until the stick can be
 * used, presses it, and in rounds of a second lets FindWay plan over the present colliders and
 * tilts the stick toward the next point. WalkTo feeds it a fixed point or an object that may move.
 * HeadStraightFor tilts without planning, and Place skips walking and sets the position. Trouble
 * on the way ends in a thrown Failure.
 */
#include "drive/Walking.h"

#include <algorithm>
#include <numbers>
#include <queue>

#include <fmt/format.h>

#include "drive/Driver.h"
#include "drive/View.h"
#include "drive/Vocabulary.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Widget.h"
#include "level/CameraMove.h"
#include "level/PlaceManager.h"
#include "player/PeoplePlayer.h"
#include "player/controls/MoveControl.h"

namespace drive {
namespace {

using engine::Vec2;

// The step of the search grid: 0.4 to a straight neighbour, about 0.57 to a diagonal one.
constexpr float kCell = 0.4f;
constexpr float kClearance = 0.3f;  ///< A little more than the player's radius.
// At 0.16 square units a cell, this covers about 1920, a square some 44 units wide, before the
// search gives up.
constexpr size_t kMostCells = 12000;
constexpr float kAtObject = 0.6f;
constexpr float kStickTilt = 40;
constexpr float kStuckSeconds = 5;
constexpr float kLongestDetour = 30;  ///< Seconds of walking without coming nearer.

}  // namespace

Vec2 OnGround(engine::Vec3 point) {
    return {point.x, point.z};
}

PeoplePlayer& Player() {
    if (!PeoplePlayer::instance) throw Failure("there is no player in this scene");
    return *PeoplePlayer::instance;
}

Vec2 Here() {
    return OnGround(Player().Position());
}

bool IsIdle() {
    const PeoplePlayer& player = Player();
    return player.Walk().CanMove() && !player.Pending().IsAny() && !player.Aiming().IsAiming() &&
           !player.Mind().IsLocked() && !player.Mind().IsLookingIntoChest() && !player.ifSleeping() &&
           !player.ifDrinking();
}

bool IsFree(Vec2 point) {
    constexpr float kWaistHeight = 0.5f;
    // His own body is not in his way; online, the partner's is.
    const auto isInTheWay = [](const engine::Ref<engine::Collider>& collider) {
        return collider->Blocks() && collider->Owner().GetInParents<PeoplePlayer>() != PeoplePlayer::instance;
    };
    return std::ranges::none_of(engine::Physics::OverlapSphere({point.x, kWaistHeight, point.y}, kClearance),
                                isInTheWay);
}

namespace {

/// How near to a thing the player can expect to come, given its own bulk.
float ReachAround(Vec2 center) {
    // Tries rings of twelve spots, each ring 0.2 wider, and takes the first with a free spot. An
    // upright post of radius 1 needs more than 1.3 with the clearance, so 0.6, 0.8, 1.0 and 1.2
    // fail and 1.4 is returned.
    constexpr int kDirections = 12;
    constexpr float kWidest = 8;
    for (float radius = kAtObject; radius < kWidest; radius += kCell / 2) {
        for (int i = 0; i < kDirections; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * i / kDirections;
            if (IsFree(center + radius * Vec2(std::cos(angle), std::sin(angle)))) return radius;
        }
    }
    return kWidest;
}

/// A* over the colliders that are there now. The points come last first. Where the goal is out of reach or too far to
/// search, the way leads as near as was found.
std::vector<Vec2> FindWay(Vec2 start, Vec2 goal, float reach) {
    using Cell = std::pair<int, int>;
    // A blocked cell is kept too, with free false and infinite cost, so that the physics is asked
    // about each cell once in a search.
    struct Visit {
        bool free;
        float cost = INFINITY;
        Cell from{};
    };
    constexpr Cell kStart{0, 0};
    constexpr float kHaste = 1.3f;  // Trades the shortest way for a much smaller search.
    const auto pointOf = [&](Cell cell) { return start + kCell * Vec2(cell.first, cell.second); };
    const auto left = [&](Cell cell) { return glm::distance(pointOf(cell), goal); };

    // The start counts as free without a test, since the player already stands there. Its cost of
    // 0 cannot be bettered, so it gets no predecessor and the way back ends at it.
    std::map<Cell, Visit> visits{{kStart, {true, 0}}};
    std::priority_queue<std::pair<float, Cell>, std::vector<std::pair<float, Cell>>, std::greater<>> open;
    open.emplace(0, kStart);
    Cell nearest = kStart;
    // A grid point may miss the goal by up to 0.28, so a reach of 0.1 might not be met by any
    // cell. Accepting kCell lets the search end; the goal itself is added to the way below.
    while (!open.empty() && visits.size() < kMostCells && left(nearest) > std::max(reach, kCell)) {
        const Cell cell = open.top().second;
        open.pop();
        // Only cells taken from the queue become the nearest, so it is free and has a known way
        // back to the start.
        if (left(cell) < left(nearest)) nearest = cell;
        for (const Cell& step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const Cell next{cell.first + step.first, cell.second + step.second};
            if (!visits.contains(next)) visits[next] = {IsFree(pointOf(next))};
            Visit& visit = visits[next];
            const float cost = visits[cell].cost + glm::distance(pointOf(cell), pointOf(next));
            // A new way must be better by more than kAtPoint, which spares queueing a cell again
            // for tiny gains. The first way to a free cell passes, as its cost was infinite.
            if (!visit.free || cost >= visit.cost - kAtPoint) continue;
            visit = {true, cost, cell};
            open.emplace(cost + kHaste * left(next), next);
        }
    }

    // The goal comes first and is thus walked to last, even where the search did not get to it. If
    // no cell is nearer than the start, it is the only point and the player heads straight for it.
    std::vector<Vec2> way{goal};
    for (Cell cell = nearest; cell != kStart; cell = visits[cell].from) way.push_back(pointOf(cell));
    return way;
}

}  // namespace

// Plans anew every second, because the world streams in on the way.
void Steer(Driver& driver, const std::function<Vec2()>& goal, float reach) {
    const auto stick = MoveControl::instance;
    const auto usable = [&] { return stick && stick->IsRunning() && Player().Walk().CanMove(); };
    if (!driver.WaitUntil(usable, kStuckSeconds)) throw Failure("the player cannot be steered now");
    const auto left = [&] { return glm::distance(Here(), goal()); };
    // Already there, so the stick is not touched.
    if (left() <= reach) return;

    const int finger = driver.FreePointer();
    const Vec2 center = stick->basePointer->ScreenRect().Center();
    driver.Press(center, finger);
    Vec2 lastSeen = Here();
    float nearest = left();
    // Both counters go up by one a round, and a round lasts a second of frames unless the goal is
    // reached sooner.
    for (float stuckFor = 0, detour = 0; left() > reach;) {
        std::vector<Vec2> way = FindWay(Here(), goal(), reach);
        // Distance is checked each frame against the goal as it is now, while the way keeps the
        // goal of its planning until the next round. Points within kClearance are dropped, but the
        // last one stays, so back() is valid.
        for (float time = 0; time < 1 && left() > reach; time += Driver::kFrameSeconds) {
            while (way.size() > 1 && glm::distance(Here(), way.back()) < kClearance) way.pop_back();
            // Normalizing gives the same tilt of 40 however far the next point is.
            driver.MoveTo(center + kStickTilt * engine::Normalized(way.back() - Here()), 0, finger);
        }
        // These two compare with the last round, so they must come before lastSeen and nearest are
        // updated. With nearest at 4.0, coming to 3.95 still counts as detour, because only less
        // than 3.9 clears the counter.
        stuckFor = glm::distance(lastSeen, Here()) < kAtPoint ? stuckFor + 1 : 0;
        detour = left() < nearest - kAtPoint ? 0 : detour + 1;
        lastSeen = Here();
        nearest = std::min(nearest, left());
        if (stuckFor >= kStuckSeconds || detour >= kLongestDetour) {
            throw Failure(fmt::format("the player is stuck at {:.1f} {:.1f}, {:.1f} away", Here().x, Here().y, left()));
        }
    }
    driver.Release(finger);
    driver.Frame();
}

void HeadStraightFor(Driver& driver, Vec2 point, float reach, const std::function<bool()>& stop) {
    const auto stick = MoveControl::instance;
    const auto usable = [&] { return stick && stick->IsRunning() && Player().Walk().CanMove(); };
    if (!driver.WaitUntil(usable, kStuckSeconds)) throw Failure("the player cannot be steered now");
    const int finger = driver.FreePointer();
    const Vec2 center = stick->basePointer->ScreenRect().Center();
    driver.Press(center, finger);
    // The time limit covers the whole walk and is not renewed by progress, so this suits short
    // distances only.
    for (float time = 0; !stop() && glm::distance(Here(), point) > reach; time += Driver::kFrameSeconds) {
        if (time > kStuckSeconds)
            throw Failure(fmt::format("the player does not come to {:.1f} {:.1f}", point.x, point.y));
        driver.MoveTo(center + kStickTilt * engine::Normalized(point - Here()), 0, finger);
    }
    driver.Release(finger);
    driver.Frame();
}

void WalkTo(Driver& driver, Vec2 point, float reach) {
    Steer(
        driver, [=] { return point; }, reach);
}

// Something that leaps away at his touch has been reached, though it is not where he is going any more.
void WalkTo(Driver& driver, engine::Ref<engine::Object> object) {
    constexpr float kLeap = 1;
    Vec2 lastPlace = OnGround(object->Position());
    bool leapt = false;
    // Steer calls this several times a frame, and the captured variables remember the place
    // between calls. A jump from (3, 0) to (3, 2) is 2, more than kLeap, so from then on the goal
    // is the player's own position, the distance is 0 and Steer ends. If the object is gone, its
    // last place stays the goal.
    const auto place = [&] {
        if (object && !leapt) {
            const Vec2 now = OnGround(object->Position());
            leapt = glm::distance(now, lastPlace) > kLeap;
            lastPlace = now;
        }
        return leapt ? Here() : lastPlace;
    };
    // The reach is measured once, around the place where the object was at the start.
    Steer(driver, place, ReachAround(lastPlace) + kAtPoint);
}

engine::Ref<engine::Object> NearestActive(const std::string& name,
                                          const std::function<bool(const engine::Object&)>& suits) {
    View::Objects found = View::Named(name);
    std::erase_if(found, [&](const auto& object) { return !object->IsActive() || (suits && !suits(*object)); });
    // Must come before the search for the minimum, which is undefined for an empty range.
    if (found.empty()) throw Failure("there is no active '" + name + "'");
    return std::ranges::min(found, {},
                            [](const auto& object) { return glm::distance(Here(), OnGround(object->Position())); });
}

namespace {

void Walk(Driver& driver, Words& words) {
    words.Accept("to");
    // Braces make the two numbers be read from left to right, x before z; parentheses would leave
    // the order open.
    if (words.NextIsNumber()) return WalkTo(driver, Vec2{words.Number(), words.Number()});
    WalkTo(driver, NearestActive(words.Text()));
}

void Place(Driver& driver, Words& words) {
    const engine::Vec3 point{words.Number(), 0, words.Number()};
    // The camera moves by the same offset as the player, which must be worked out while Position()
    // still gives the old place.
    if (CameraMove::instance) CameraMove::instance->Owner().Translate(point - Player().Position());
    Player().Owner().SetPosition(point);
    const auto world = PlaceManager::instance;
    if (world) world->TestResetClearTime();
    driver.Wait(0.1f);
    // The result is not looked at: a world still streaming after kStuckSeconds does not fail the
    // command.
    driver.WaitUntil([&] { return !world || !world->IsStreaming(); }, kStuckSeconds);
}

}  // namespace

void AddWalkingCommands(Vocabulary& vocabulary) {
    vocabulary.commands["place"] = Place;
    vocabulary.commands["walk"] = Walk;
}

}  // namespace drive
