/*
 * Calls the rules for home chances, chases and raids directly, with no level or game running. Most
 * checks sit on the two sides of a limit, so a shift by one shows up. Where a rule draws at
 * random, the test either scripts the draws just before the call or repeats it often enough to
 * catch a wrong result.
 */
#include <gtest/gtest.h>

#include "animals/HomeChances.h"
#include "animals/predators/ChaseRules.h"
#include "animals/raids/RaidRules.h"
#include "engine/Random.h"

namespace {

using engine::Vec3;
namespace Random = engine::Random;

TEST(HomeChances, FollowKindDayAndWeather) {
    using enum Animals;
    constexpr auto kNight = DayPhase::Night;
    // Conditions that a row doesn't name keep their defaults. Rows come in neighbours around a
    // limit: a wolf at night has 0 tenths on day 4 and 3 on day 5.
    const struct {
        Animals animal;
        HomeChances::Conditions now;
        int tenths;
    } cases[] = {
        {Wolf, {.day = 4, .phase = kNight}, 0},
        {Wolf, {.day = 5, .phase = kNight}, 3},
        {Wolf, {.day = 20}, 0},
        {Wolf, {.day = 21, .phase = DayPhase::Dusk}, 1},
        {Wolf, {.level = 8, .day = 5}, 1},
        {Bear, {.day = 4, .weather = 3}, 2},
        {Bear, {.day = 4, .weather = 4}, 0},
        {Tuzi, {.day = 24, .phase = kNight, .weather = 4, .atLoad = true}, 5},
        {Tuzi, {.day = 25, .phase = kNight}, 0},
        {Fish, {.day = 25, .atLoad = true}, 3},
        {Fish, {.level = 2, .atLoad = true}, 0},
        {Frog, {.weather = 3}, 10},
        {Snake, {.day = 3, .trapCooldown = true}, 3},
    };
    for (const auto& [animal, now, tenths] : cases) {
        EXPECT_EQ(HomeChances::TenthsOut(animal, now), tenths) << engine::NameOf(animal) << " on day " << now.day;
    }
    // Loading and a trap cooldown both bring a predator's chance to 0. Prey differs: in the table
    // above a Tuzi keeps 5 tenths at load and a Snake 3 during a cooldown.
    for (const Animals predator : {Wolf, Liegou, Miguan, Bear, Hema, Daeyu, Juxi, Emo}) {
        EXPECT_GT(HomeChances::TenthsOut(predator, {.day = 30}), 0);
        EXPECT_EQ(HomeChances::TenthsOut(predator, {.day = 30, .atLoad = true}), 0);
        EXPECT_EQ(HomeChances::TenthsOut(predator, {.day = 30, .trapCooldown = true}), 0);
    }
}

TEST(ChaseRules, FireKeepsAPredatorFromRunningAtMiddleDistances) {
    // The gait is drawn at random, so a single call could pass by luck.
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_EQ(ChaseRules::DrawGait({}, 1.9f, true), Gait::Run);
        EXPECT_EQ(ChaseRules::DrawGait({}, 3, true), Gait::Idle);
        EXPECT_NE(ChaseRules::DrawGait({}, 7, true), Gait::Run);
    }
    Random::Script({4, 6});
    // The same distance of 7 without the fire can give a run, which shows that it is the fire that
    // rules it out above.
    EXPECT_EQ(ChaseRules::DrawGait({}, 7, false), Gait::Run);
}

TEST(ChaseRules, OnlyAZoneInTheWayTurnsTheChase) {
    const Vec3 animal{0, 0, 0}, player{10, 0, -1};
    const auto wayPast = [&](Vec3 zone, float health) {
        return ChaseRules::ChooseWayPoint(animal, player, std::array{zone}, health);
    };
    // The animal is at 0 and the player at x 10, so a zone at -2 lies behind and one at 12 beyond.
    // Neither bends the way, which leads straight to the player.
    EXPECT_EQ(wayPast({-2, 0, 0}, 1), player);
    EXPECT_EQ(wayPast({12, 0, 0}, 1), player);
    EXPECT_EQ(wayPast({4, 0, 0}, 1), Vec3(4, 0, -4));
    EXPECT_EQ(wayPast({1, 0, -2}, 1), Vec3(3, 0, -2));
    // At half health the draw picks the side: 49 sends the animal back to x -2, and 51 lets it
    // pass at x 2.
    Random::Script({49, 51});
    EXPECT_EQ(wayPast({2, 0, 0}, 0.5f), Vec3(-2, 0, -2));
    EXPECT_EQ(wayPast({2, 0, 0}, 0.5f), Vec3(2, 0, -2));
}

TEST(ChaseRules, TrapKillsMakePredatorsStronger) {
    EXPECT_EQ(ChaseRules::GetExtraDangerDieCount(4), 0);
    EXPECT_EQ(ChaseRules::GetExtraDangerDieCount(24), 4);
    // From 25 kills on the result is the draw itself, while 4 and 24 need no script.
    Random::Script({6, 11});
    EXPECT_EQ(ChaseRules::GetExtraDangerDieCount(25), 6);
    EXPECT_EQ(ChaseRules::GetExtraDangerDieCount(500), 11);
    // 14 and 16 share the value 2 and 17 starts the next, so both ends of that step are held.
    for (const auto& [strength, escape] : {std::pair{10, 0}, {11, 1}, {14, 2}, {16, 2}, {17, 3}, {20, 4}, {21, 5}}) {
        EXPECT_EQ(ChaseRules::EscapeValue(strength), escape);
    }
}

TEST(RaidRules, SizesAndDays) {
    EXPECT_EQ(RaidRules::PackSize(1, 100), 2);
    EXPECT_EQ(RaidRules::PackSize(1, 101), 3);
    EXPECT_EQ(RaidRules::PackSize(3, 5000), 14);
    EXPECT_EQ(RaidRules::RaidersFor(390, 25, 9), 1);
    EXPECT_EQ(RaidRules::RaidersFor(410, 49, 1), 3);
    EXPECT_EQ(RaidRules::DaysUntilNextRaid(2, 7), 4);
    EXPECT_EQ(RaidRules::DaysUntilNextRaid(3, 14), 2);
    EXPECT_EQ(RaidRules::HighestChoice(-1, 0), 3);
    EXPECT_EQ(RaidRules::HighestChoice(1, 29), 1);
    EXPECT_EQ(RaidRules::HighestChoice(1, 300), 2);
}

}  // namespace
