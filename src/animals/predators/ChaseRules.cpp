/*
 * Holds the choices of a chase as functions of their arguments and random draws, with no state
 * kept between calls. DrawGait picks how to move from the distance, and ChooseWayPoint picks where
 * to, going round the trap zone nearest the player. The last two functions turn kill counts and
 * trap strength into small scores.
 */
#include "animals/predators/ChaseRules.h"

#include <algorithm>
#include <array>

#include "engine/Random.h"

using engine::Distance;
using engine::Vec3;

namespace ChaseRules {
namespace {

constexpr float kStrikeDistance = 2, kCloseDistance = 4, kNearDistance = 8;
constexpr float kBackOffDistance = 3;

int Roll() {
    return engine::Random::Range(0, 10);
}

bool LiesBetween(float value, float a, float b) {
    return std::min(a, b) < value && value < std::max(a, b);
}

}  // namespace

// The distance bands are tested from the nearest outwards, except that 8 and beyond is settled
// before the middle band. Under 2 it runs whatever the fire or the draw. With the default temper
// at distance 5, it stands on 7 to 9, walks on 5 or 6, and on 0 to 4 draws again and runs on 6 or
// more, so 2 times in 10.
std::optional<Gait> DrawGait(const Temper& temper, float distance, bool heldBackByFire) {
    if (distance < kStrikeDistance) return Gait::Run;
    if (distance < kCloseDistance) {
        if (!heldBackByFire && Roll() >= temper.closeRun) return Gait::Run;
        return temper.closeOtherwise;
    }
    const int roll = Roll();
    if (distance >= kNearDistance) return roll == 9 ? Gait::Walk : Gait::Run;
    if (roll >= temper.nearIdle) return Gait::Idle;
    if (roll >= temper.nearWalk || heldBackByFire) return Gait::Walk;
    return Roll() >= temper.nearRun ? Gait::Run : temper.nearOtherwise;
}

Vec3 ChooseWayPoint(Vec3 animal, Vec3 player, std::span<const Vec3> zones, float health) {
    if (zones.empty()) return player;
    const auto toPlayer = [&](Vec3 point) { return Distance(point, player); };
    const Vec3 zone = *std::ranges::min_element(zones, {}, toPlayer);
    // An animal between the player and the zone on either axis has the zone at its back and can go
    // straight.
    const bool behind = LiesBetween(animal.x, player.x, zone.x) || LiesBetween(animal.z, player.z, zone.z);
    if (behind || Distance(animal, zone) > toPlayer(animal)) return player;

    const float dx = std::abs(zone.x - animal.x), dz = std::abs(zone.z - animal.z);
    Vec3 pivot = zone;
    if (dx > dz && dx < kBackOffDistance && engine::Random::Range(0.f, 100.f) < health * 100) {
        pivot.x = 2 * animal.x - zone.x;
    }
    // Sidesteps across the longer axis by that axis's distance. From (0, 0, 0) with the zone at
    // (4, 0, 1) and the player at (10, 0, 2), the choices are (4, 0, 5) and (4, 0, -3), and the
    // first is nearer the player.
    const Vec3 aside = dx > dz ? Vec3(0, 0, dx) : Vec3(dz, 0, 0);
    return toPlayer(pivot + aside) <= toPlayer(pivot - aside) ? pivot + aside : pivot - aside;
}

int GetExtraDangerDieCount(int trapKills) {
    constexpr int kKillsPerPoint = 5, kMostSure = 5, kMostEarned = 10;
    const int earned = trapKills / kKillsPerPoint;
    // The upper bound is excluded: 24 kills give exactly 4, 30 kills give 5 to 7, and from 50
    // kills on the draw stays within 5 to 11.
    return earned < kMostSure ? earned : engine::Random::Range(kMostSure, std::min(earned, kMostEarned) + 2);
}

int EscapeValue(int trapStrength) {
    constexpr std::array kSteps{11, 14, 17, 19, 21};
    // Counts the steps that the strength has reached, so 10 gives 0, 11 gives 1, 16 gives 2 and 21
    // or more gives 5. The steps must stay in ascending order.
    return static_cast<int>(std::ranges::upper_bound(kSteps, trapStrength) - kSteps.begin());
}

}  // namespace ChaseRules
