// The words for a player's errands. They look around as he would and use only the stick and taps, so a script that is
// made of them holds on any map and with any luck.

#include <limits>
#include <numbers>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "animals/BaseAI.h"
#include "animals/prey/FishAI.h"
#include "core/Constants.h"
#include "drive/Driver.h"
#include "drive/View.h"
#include "drive/Vocabulary.h"
#include "drive/Walking.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "level/PlaceConstants.h"
#include "level/PlaceManager.h"
#include "level/water/WaterArea.h"
#include "online/OnlineWupingManager.h"
#include "player/PeopleActionTail.h"
#include "player/PeoplePlayer.h"
#include "player/controls/OnShootStayPressed.h"
#include "player/inventory/HandWupingManager.h"
#include "player/throwing/ThrowArrow.h"
#include "player/tools/CountedTools.h"
#include "player/tools/ToolManager.h"
#include "player/vitals/HealthManager.h"
#include "world_objects/gathering/BaseCaijiWupi.h"
#include "world_objects/gathering/BaseFloorWupi.h"
#include "world_objects/gathering/BaseThrowWupi.h"

namespace drive {
namespace {

using engine::Ref;
using engine::Vec2;

constexpr int kMostTries = 40;
constexpr float kButtonSeconds = 0.3f;
constexpr float kLongestChore = 30;
constexpr float kPileRadius = 4.5f;
constexpr float kThrowingDistance = 2.5f;
constexpr float kAimSeconds = 0.4f;

float DistanceTo(const engine::Component& thing, Vec2 point) {
    return glm::distance(OnGround(thing.Position()), point);
}

/// None when nothing that is streamed in suits.
template <class T>
Ref<T> Nearest(const auto& suits) {
    std::vector<Ref<T>> things = View::AllActive<T>();
    std::erase_if(things, [&](const Ref<T>& thing) { return !suits(*thing); });
    if (things.empty()) return {};
    return std::ranges::min(things, {}, [](const Ref<T>& thing) { return DistanceTo(*thing, Here()); });
}

void AwaitIdle(Driver& driver) {
    if (!driver.WaitUntil(IsIdle, kLongestChore)) throw Failure("the player stays busy");
}

/// Whether the thing's work waits for the host to grant its lock, as it does with a partner near: meanwhile the
/// player stands idle. A lock that the other player holds is not granted, but the thing is then used up or gone.
bool AwaitsLock(engine::Object& thing) {
    const OnlineWupingManager* online = OnlineWupingManager::instance.Get();
    if (!online || !thing.IsActive()) return false;
    if (const Ref<BaseCaijiWupi> plant = thing.Get<BaseCaijiWupi>(); plant && !plant->isCanCaiji) return false;
    const Ref<BaseWupi> wupi = thing.Get<BaseWupi>();
    const Ref<BaseAI> animal = thing.Get<BaseAI>();
    return std::ranges::any_of(online->lastDoingWuping,
                               [&](const auto& pending) { return wupi && pending.second.baseWuping == wupi; }) ||
           std::ranges::any_of(online->lastDoingAi,
                               [&](const auto& pending) { return animal && pending.second == animal; });
}

/// Goes to a thing, taps its button and lets the work end, once it has begun under its lock. False if the button is
/// not offered, or is covered.
bool Use(Driver& driver, engine::Object& thing, std::string_view button) {
    WalkTo(driver, thing);
    driver.Wait(kButtonSeconds);
    const std::optional<Vec2> point = View::AimAtButtonOf(thing, button).point;
    if (!point) return false;
    driver.Tap(*point);
    if (!driver.WaitUntil([&] { return !AwaitsLock(thing); }, kLongestChore)) {
        throw Failure("the host does not answer for the lock of " + thing.name);
    }
    AwaitIdle(driver);
    return true;
}

/// Uses one suitable thing after another, the nearest first and each once. False if they run out before the errand is
/// done.
template <class T>
bool UseUntil(Driver& driver, std::string_view button, const auto& suits, const auto& isDone) {
    std::set<std::pair<float, float>> tried;
    const auto placeOf = [](const T& thing) { return std::pair(thing.Position().x, thing.Position().z); };
    while (!isDone()) {
        if (tried.size() == kMostTries) throw Failure(fmt::format("{} does not do it", button));
        const Ref<T> thing = Nearest<T>([&](const T& one) { return suits(one) && !tried.contains(placeOf(one)); });
        if (!thing) return false;
        tried.insert(placeOf(*thing));
        Use(driver, thing->Owner(), button);
    }
    return true;
}

/// Walks to where the item finder would point, beyond what is streamed in.
void Explore(Driver& driver, Wuping item) {
    constexpr float kInSight = 4;
    const PlaceManager& world = *PlaceManager::instance;
    const auto kinds = PlaceConstants::couldFindWuping.ValueOr(item, {});
    std::vector<Vec2> places;
    for (const auto& column : world.Grid()) {
        for (const auto& cell : column.second) {
            for (const PlaceParam& record : cell.second) {
                const bool isSource =
                    std::ranges::count(kinds, record.wpType) > 0 && record.status == PlaceParam::kPresent;
                if (isSource && !world.CheckInPeopleAround(record.pos)) places.push_back(OnGround(record.pos));
            }
        }
    }
    if (places.empty()) throw Failure("there is no more of it");
    WalkTo(driver, std::ranges::min(places, {}, [](Vec2 place) { return glm::distance(place, Here()); }), kInSight);
}

/// What the bag gains from a source of that kind: muddy water is dug into a bamboo tube.
Wuping Yielded(Wuping kind) {
    return kind == Wuping::DirtyWater ? Wuping::BambooBoxWithDirtyWater : kind;
}

void Gather(Driver& driver, Words& words) {
    const Wuping kind = ReadEnum<Wuping>(words);
    const int wanted = words.Integer();
    const auto bears = [=](const BaseCaijiWupi& plant) { return plant.wupingName == kind && plant.isCanCaiji; };
    const auto hasEnough = [=] { return HandWupingManager::instance->GetHandThingNum(Yielded(kind)) >= wanted; };
    for (int trip = 0; !UseUntil<BaseCaijiWupi>(driver, "CaijiBtn", bears, hasEnough); ++trip) {
        if (trip == kMostTries) throw Failure("none of it can be gathered");
        Explore(driver, kind);
    }
}

/// Drags the ghost in widening rings until all its cells are green.
void FitGhost(Driver& driver) {
    constexpr int kRings = 6, kDirections = 12;
    constexpr float kRingWidth = 25;
    if (!Player().Arms().IsPlacing()) throw Failure("nothing is being placed");
    driver.Frame();
    if (Player().Arms().CheckCanDrop()) return;

    const int finger = driver.FreePointer();
    const Vec2 start = engine::Camera::Main()->WorldToScreen(Player().Arms().Thing()->Position());
    driver.Press(start, finger);
    for (int step = 0; step < kRings * kDirections && !Player().Arms().CheckCanDrop(); ++step) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kDirections;
        const float radius = kRingWidth * static_cast<float>(1 + step / kDirections);
        driver.MoveTo(start + radius * Vec2(std::cos(angle), std::sin(angle)), 0, finger);
        driver.Frame();
    }
    driver.Release(finger);
    if (!Player().Arms().CheckCanDrop()) throw Failure("there is no room for it here");
}

/// Drags the ghost that is being placed onto a point of the ground, as a finger would.
void Lay(Driver& driver, Words& words) {
    constexpr float kSteps = 10;
    const engine::Vec3 target{words.Number(), 0, words.Number()};
    if (!Player().Arms().IsPlacing()) throw Failure("nothing is being placed");
    driver.Frame();
    const engine::Camera& camera = *engine::Camera::Main();
    const int finger = driver.FreePointer();
    const Vec2 start = camera.WorldToScreen(Player().Arms().Thing()->Position());
    driver.Press(start, finger);
    driver.Frame();
    for (float step = 1; step <= kSteps; ++step) {
        driver.MoveTo(glm::mix(start, camera.WorldToScreen(target), step / kSteps), 0, finger);
        driver.Frame();
    }
    driver.Release(finger);
    driver.Frame();
}

void Haul(Driver& driver, Words& words) {
    const Wuping kind = ReadEnum<Wuping>(words);
    const int wanted = words.Integer();
    words.Accept("to");
    const Vec2 site{words.Number(), words.Number()};
    const auto liesOnPile = [=](const BaseFloorWupi& load) { return DistanceTo(load, site) < kPileRadius; };
    const auto isOnPile = [=](const auto& load) { return load->wupingName == kind && liesOnPile(*load); };
    const auto liesAbout = [=](const BaseFloorWupi& load) { return load.wupingName == kind && !liesOnPile(load); };
    const auto isCarrying = [] { return Player().IfDoPickThing(); };

    for (int trip = 0; std::ranges::count_if(View::AllActive<BaseFloorWupi>(), isOnPile) < wanted; ++trip) {
        if (trip == kMostTries) throw Failure("the pile does not grow");
        if (!UseUntil<BaseFloorWupi>(driver, "PickBtn", liesAbout, isCarrying))
            throw Failure("there are too few around");
        WalkTo(driver, site);
        driver.Run("tap Actions/DropBtn");
        FitGhost(driver);
        driver.Run("tap DropOkBtn");
        AwaitIdle(driver);
    }
}

void Drink(Driver& driver, Words&) {
    if (!HealthManager::instance->CanDrink()) return;
    const Ref<WaterEnter> water = Nearest<WaterEnter>([](const WaterEnter& one) { return !one.frozenWater; });
    if (!water) throw Failure("there is no fresh water around");
    const Vec2 middle = OnGround(water->Position());
    Steer(
        driver, [=] { return Player().Water().IsWading() ? Here() : middle; }, kAtPoint);
    driver.Run("tap WaterBtn");
    AwaitIdle(driver);
}

/// The flattest direction in which a stone comes down on the target.
Vec2 DirectionToHit(engine::Vec3 target) {
    constexpr int kLowestDegrees = -60, kHighestDegrees = 40;
    constexpr size_t kFlightPoints = 40;
    const engine::Vec3 hand = Player().ActionTail()->startPoint->Position();
    const float side = target.x < Here().x ? -1 : 1;
    Vec2 direction{0};
    for (int degrees = kLowestDegrees; degrees <= kHighestDegrees; ++degrees) {
        const float angle = glm::radians(static_cast<float>(degrees));
        direction = {side * std::cos(angle), std::sin(angle)};
        const float landing = PeopleActionTail::DrawThink(hand, Constants::MyPower * direction, kFlightPoints).back().x;
        if (side * (landing - target.x) >= 0) break;
    }
    return direction;
}

/// How high an arrow loosed that way at that power flies when it passes over `x`; none if it lands before.
std::optional<float> HeightOver(engine::Vec3 hand, Vec2 power, float x) {
    constexpr size_t kFlightPoints = 40;
    const std::vector<engine::Vec3> flight = PeopleActionTail::DrawThink(hand, power, kFlightPoints);
    for (size_t i = 1; i < flight.size(); ++i) {
        const engine::Vec3 from = flight[i - 1], to = flight[i];
        if ((from.x - x) * (to.x - x) > 0 || from.x == to.x) continue;
        return from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x);
    }
    return {};
}

/// For something that hangs above the ground, such as a target on a tree: the arrow passes through it in flight. It
/// is loosed no steeper than an arrow flies true, unless the target sits higher than such an arrow rises, as a bird on
/// a perch in a tree does: then it is loosed steeply, to pass through it on its way up.
Vec2 DirectionThrough(engine::Vec3 target) {
    constexpr float kLowestDegrees = -20, kTrueDegrees = 30, kSteepestDegrees = 80, kDegreesStep = 0.25f;
    constexpr float kThrough = 0.1f;
    const engine::Vec3 hand = Player().ActionTail()->startPoint->Position();
    const float side = target.x < Here().x ? -1 : 1;
    Vec2 best{side, 0};
    float bestMiss = std::numeric_limits<float>::max();
    for (float degrees = kLowestDegrees; degrees <= kSteepestDegrees; degrees += kDegreesStep) {
        if (degrees > kTrueDegrees && bestMiss < kThrough) break;
        const float angle = glm::radians(degrees);
        const Vec2 direction{side * std::cos(angle), std::sin(angle)};
        const std::optional<float> height = HeightOver(hand, ThrowArrow::kPower * direction, target.x);
        if (height && std::abs(*height - target.y) < bestMiss) {
            bestMiss = std::abs(*height - target.y);
            best = direction;
        }
    }
    return best;
}

/// Whatever is thrown flies along x, so the thrower stands level with the target, on its nearer side if he can.
Vec2 StandBeside(Vec2 place) {
    const Vec2 offset{Here().x < place.x ? -kThrowingDistance : kThrowingDistance, 0};
    return IsFree(place + offset) || !IsFree(place - offset) ? place + offset : place - offset;
}

Vec2 StandFor(const BaseAI& animal) {
    return StandBeside(OnGround(animal.Position()));
}

void FetchStone(Driver& driver) {
    const auto isStone = [](const BaseThrowWupi& thing) { return thing.throwThing == ThrowThing::ThrowStone; };
    const auto hasStone = [] { return ToolManager::instance->toolStone->num > 0; };
    if (!UseUntil<BaseThrowWupi>(driver, "PickThrowBtn", isStone, hasStone)) throw Failure("there is no stone around");
}

/// A fish is speared with a fork, which a miss leaves in the water; anything else is hit with a stone.
struct Weapon {
    const char* slot;
    CountedTool& tool;
};

Weapon WeaponFor(bool fish) {
    if (fish) return {"ToolZuzi", *ToolManager::instance->toolZuzi};
    return {"ToolStone", *ToolManager::instance->toolStone};
}

/// What `throw` may name before `at`; a stone without a name.
Weapon ThrownWeapon(Words& words) {
    if (words.Accept("firecracker")) return {"ToolBaozhu", *ToolManager::instance->toolBaozhu};
    if (words.Accept("arrow")) return {"ToolGong", *ToolManager::instance->toolGong};
    return WeaponFor(false);
}

void Arm(Driver& driver, bool fish) {
    if (!fish) return FetchStone(driver);
    if (WeaponFor(fish).tool.num == 0) throw Failure("there is no fork left");
}

/// At where the target is when he lets go, or where it was last seen if it is gone by then.
void ThrowAt(Driver& driver, Ref<engine::Object> target, const Weapon& weapon) {
    constexpr float kFingerOffset = 35;
    if (!weapon.tool.IsInHand()) driver.Run(fmt::format("tap {}", weapon.slot));
    constexpr float kOnTheGround = 0.5f;
    const Vec2 button = OnShootStayPressed::instance->Get<engine::Widget>()->ScreenRect().Center();
    engine::Vec3 seen = target->Position();
    const bool overhead = std::string_view(weapon.slot) == "ToolGong" && seen.y > kOnTheGround;
    const auto aim = [&] {
        if (target) seen = target->Position();
        return button + kFingerOffset * (overhead ? DirectionThrough(seen) : DirectionToHit(seen));
    };
    const int finger = driver.FreePointer();
    driver.Press(aim(), finger);
    driver.Wait(kAimSeconds);
    driver.MoveTo(aim(), 0, finger);
    driver.Release(finger);
    AwaitIdle(driver);
}

/// Until it has stood where it is for a glance, or for the longest chore.
void AwaitStill(Driver& driver, const engine::Object& thing) {
    constexpr float kGlanceSeconds = 0.2f;
    std::optional<engine::Vec3> lastSeen;
    for (float time = 0; time < kLongestChore && lastSeen != thing.Position(); time += kGlanceSeconds) {
        lastSeen = thing.Position();
        driver.Wait(kGlanceSeconds);
    }
}

void Hunt(Driver& driver, Words& words) {
    const std::string& home = words.Text();
    const auto isFish = [](const BaseAI& animal) { return dynamic_cast<const FishAI*>(&animal) != nullptr; };
    // Prey on land is hunted there, not where it has fled into water; a fish only in water, where it can be seen.
    const auto isQuarry = [&](const BaseAI& animal) {
        return animal.Owner().Parent()->name == home && animal.IsInWater() == isFish(animal) &&
               !animal.IsFrightened() && !animal.IsDead();
    };
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        const Ref<BaseAI> animal = Nearest<BaseAI>(isQuarry);
        if (!animal) {
            driver.Wait(kLongestChore);
            continue;
        }
        const bool fish = isFish(*animal);
        Arm(driver, fish);
        AwaitStill(driver, animal->Owner());
        const Vec2 stand = StandFor(*animal);
        WalkTo(driver, stand, IsFree(stand) ? kAtPoint : kThrowingDistance);
        const bool stillThere = animal->Owner().IsActive() && glm::distance(Here(), StandFor(*animal)) < 2 * kAtPoint;
        if (stillThere) ThrowAt(driver, animal->Owner(), WeaponFor(fish));
        if (animal->IsDead() && Use(driver, animal->Owner(), "CatchBtn")) return;
    }
    throw Failure("nothing was caught");
}

/// Anything but an animal that is already dying.
bool IsAlive(const engine::Object& thing) {
    const Ref<BaseAI> animal = thing.Get<BaseAI>();
    return !animal || !animal->IsDead();
}

/// A stone, a firecracker or an arrow from his tools at a thing, from level with it on the side he is on.
void ThrowAtThing(Driver& driver, Words& words) {
    const Weapon weapon = ThrownWeapon(words);
    words.Accept("at");
    const Ref<engine::Object> target = NearestActive(words.Text(), IsAlive);
    const Vec2 stand = StandBeside(OnGround(target->Position()));
    WalkTo(driver, stand, IsFree(stand) ? kAtPoint : kThrowingDistance);
    if (weapon.tool.num == 0) throw Failure(fmt::format("there is nothing left in {}", weapon.slot));
    // Something that runs may be gone by the time he stands.
    if (target) ThrowAt(driver, target, weapon);
}

/// Round a thing, keeping clear of it, to a point on the far side: in steps that never cut nearer than the circle.
void WalkRound(Driver& driver, Vec2 middle, Vec2 point) {
    constexpr float kRadius = 2, kMostStep = std::numbers::pi_v<float> / 3;
    const auto angleOf = [&](Vec2 where) { return std::atan2(where.y - middle.y, where.x - middle.x); };
    if (glm::distance(Here(), middle) < kRadius) {
        WalkTo(driver, middle + kRadius * engine::Normalized(Here() - middle));
    }
    const float from = angleOf(Here());
    float turn = std::remainder(angleOf(point) - from, 2 * std::numbers::pi_v<float>);
    const int steps = static_cast<int>(std::ceil(std::abs(turn) / kMostStep));
    for (int step = 1; step < steps; ++step) {
        const float angle = from + turn * static_cast<float>(step) / static_cast<float>(steps);
        WalkTo(driver, middle + kRadius * Vec2{std::cos(angle), std::sin(angle)});
    }
    WalkTo(driver, point);
}

/// One push of a thing that slides off at a touch, such as an ice cone, towards a point: he walks round it to its far
/// side, steps back to line up, and walks straight at it; then he waits until it lies still.
void Push(Driver& driver, Words& words) {
    constexpr float kRunUp = 3, kStand = 1.6f, kTouch = 0.6f, kMoved = 0.05f;
    const Ref<engine::Object> thing = NearestActive(words.Text());
    words.Accept("towards");
    const Vec2 goal{words.Number(), words.Number()};
    const Vec2 at = OnGround(thing->Position());
    const Vec2 away = engine::Normalized(goal - at);
    WalkRound(driver, at, at - kRunUp * away);
    WalkTo(driver, at - kStand * away);
    const auto moved = [&] { return glm::distance(OnGround(thing->Position()), at) > kMoved; };
    HeadStraightFor(driver, at, kTouch, moved);
    if (!moved()) throw Failure("it does not move");
    AwaitStill(driver, *thing);
}

}  // namespace

void AddErrandCommands(Vocabulary& vocabulary) {
    vocabulary.commands.insert({
        {"gather", Gather},
        {"haul", Haul},
        {"fit", [](Driver& driver, Words&) { FitGhost(driver); }},
        {"lay", Lay},
        {"drink", Drink},
        {"hunt", Hunt},
        {"throw", ThrowAtThing},
        {"push", Push},
    });
    vocabulary.conditions["idle"] = [](Words&) { return IsIdle(); };
    vocabulary.conditions["alive"] = [](Words& words) {
        return std::ranges::any_of(View::Named(words.Text()), [](const Ref<engine::Object>& thing) {
            return thing->IsActive() && IsAlive(*thing);
        });
    };
}

}  // namespace drive
