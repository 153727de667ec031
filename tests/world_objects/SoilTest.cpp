/*
 * Drives Soil directly, one day or one chore at a time, without entering a level. Most tests take
 * a sown lettuce, set its counters to the eve of some change, pass a day and read the state or the
 * next chore. The counters are public, and those a test does not set keep what sowing gave them.
 */
#include <gmock/gmock.h>

#include "core/Constants.h"
#include "engine/Random.h"
#include "level/WeatherManager.h"
#include "world_objects/farming/Soil.h"

namespace {

/// Lettuce: stages 2, 3 and 4, worms every 4 days, 6 health, 24 water, one harvest.
Soil Lettuce(int state) {
    Soil soil;
    soil.TurnOver();
    soil.Sow(Wuping::SeedShengcai);
    // Set by hand after Sow, which skips the days of growing but leaves the other counters at
    // their values for a fresh seed.
    soil.plantState = state;
    return soil;
}

TEST(Soil, EverySeedRipensWhenTended) {
    // A fixed seed keeps chance the same in each run, so a failure can be repeated.
    engine::Random::Seed(1);
    for (const auto& [seed, kind] : Constants::seedDitu) {
        Soil soil;
        soil.nityType = kind;
        soil.Sow(seed);
        // The limit of 200 days turns a crop that never ripens into a failure instead of an
        // endless loop.
        for (int day = 0; day < 200 && !soil.CanHarvest(); ++day) {
            soil.PassWeather(WeatherManager::kClear);
            soil.PassDay();
            soil.Water(Wuping::BambooBoxWithWater);
            if (soil.NextChore() == Chore::KillWorms) soil.KillWorms();
        }
        EXPECT_TRUE(soil.CanHarvest() && !soil.isDead) << engine::NameOf(seed);
    }
}

TEST(Soil, DugLandSettlesAfterFourDaysButAWaterPlotStaysReady) {
    Soil land, water;
    water.nityType = NituType::WaterNitu;
    land.TurnOver();
    water.TurnOver();
    for (int day = 0; day < 4; ++day) {
        // Asked before each day passes, so the land must still be ready after three days and
        // settle with the fourth.
        EXPECT_EQ(land.NextChore(), Chore::None);
        land.PassDay();
        water.PassDay();
    }
    EXPECT_EQ(land.NextChore(), Chore::Dig);
    EXPECT_EQ(water.plantState, Soil::kDug);
    EXPECT_FALSE(water.HasChangeNitu());
}

TEST(Soil, WeatherChangesTheWater) {
    // At state 3 weather 1 takes 2 water, 2 adds 2, 3 adds 12 and 4 fills up to 24. From 1 the
    // loss stops at 0 and kills the plant, while at states 2 and 9 weather 1 takes nothing.
    const struct {
        int state, before;
        float weather;
        int after;
    } cases[] = {{2, 12, 1, 12}, {3, 12, 1, 10}, {3, 12, 2, 14}, {3, 6, 3, 18},
                 {3, 6, 4, 24},  {3, 1, 1, 0},   {9, 1, 1, 1}};
    for (const auto& [state, before, weather, after] : cases) {
        Soil soil = Lettuce(state);
        soil.waterDay = before;
        soil.PassWeather(weather);
        EXPECT_EQ(soil.waterDay, after) << "state " << state << ", weather " << weather;
        EXPECT_EQ(soil.isDead, after == 0);
    }
}

TEST(Soil, ThirstStopsGrowthUntilWatered) {
    Soil soil = Lettuce(3);
    // One day short of the next state, so that nothing but thirst can be what holds the plant at
    // 3.
    soil.nextLevelDay = 1;
    soil.waterDay = 5;
    soil.PassDay();
    EXPECT_EQ(soil.plantState, 3);
    ASSERT_EQ(soil.NextChore(), Chore::Water);

    soil.Water(Wuping::ShupiBoxWithWater);
    EXPECT_EQ(soil.waterDay, 24);
    EXPECT_EQ(soil.NextChore(), Chore::Fertilise);
    soil.PassDay();
    EXPECT_EQ(soil.plantState, 4);
}

TEST(Soil, WormsStopGrowthAndKill) {
    Soil soil = Lettuce(4);
    // The worms are there at once, and 2 health lasts for two days: alive after the first, dead
    // after the second. Growth was due as well, yet the state stays 4.
    soil.wormComeCd = 1;
    soil.healthDay = 2;
    soil.nextLevelDay = 1;
    EXPECT_EQ(soil.NextChore(), Chore::KillWorms);
    soil.PassDay();
    EXPECT_FALSE(soil.isDead);
    soil.PassDay();
    EXPECT_TRUE(soil.isDead);
    EXPECT_EQ(soil.plantState, 4);
    EXPECT_EQ(soil.NextChore(), Chore::Dig);
    EXPECT_FALSE(soil.PassDay());
}

TEST(Soil, AfterItsLastHarvestACropIsSpentAndATreeRegrows) {
    Soil crop = Lettuce(Soil::kRipe);
    crop.CountHarvest();
    EXPECT_EQ(crop.plantState, Soil::kSpent);

    const auto& [seed, regrowState] = Constants::seedLoopPickTarget.front();
    Soil tree;
    tree.Sow(seed);
    tree.plantState = Soil::kRipe;
    // Read before the first harvest, because CountHarvest uses the picks up. The tree stays ripe
    // until the last one, then falls back to regrowState with its picks restored.
    const int picks = tree.pickNum;
    for (int pick = 0; pick < picks; ++pick) {
        EXPECT_EQ(tree.plantState, Soil::kRipe);
        tree.CountHarvest();
    }
    EXPECT_EQ(tree.plantState, regrowState);
    EXPECT_EQ(tree.pickNum, picks);
}

}  // namespace
