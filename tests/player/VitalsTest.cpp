/*
 * Checks how food, water, stamina and health change through meals, time, weather, effort, the
 * morning's judgement and a skipped night. A test loads known stats, triggers one cause, lets time
 * run or calls the step directly, and compares the result, with a tolerance where the change is
 * gradual. The stats belong to one HealthManager of the level that the constructor enters.
 */
#include "level/DayManager.h"
#include "level/WeatherManager.h"
#include "player/tools/ToolManager.h"
#include "player/vitals/HealthManager.h"
#include "support/LevelTest.h"

namespace {

class VitalsTest : public LevelTest {
protected:
    VitalsTest() { EnterLevel(); }
    static HealthManager& Stats() { return *HealthManager::instance; }
};

TEST_F(VitalsTest, AMealFlowsInFoodFirstAndNothingDrainsMeanwhile) {
    Stats().ReloadSaveData(500, 300, 400, 50);
    // 200 food over 4 s is 50 a second, so after 3.9 s about 195 of it has arrived. Water and
    // stamina are compared exactly, since they must neither rise nor drain until the food is in.
    Stats().AddShiwuEnery(200, 50, 10, 4);
    Seconds(3.9f);
    EXPECT_NEAR(Stats().myShiwuNum, 695, 1);
    EXPECT_EQ(Stats().myWaterNum, 300);
    EXPECT_EQ(Stats().myTiliNum, 400);
    Seconds(1.7f);
    EXPECT_NEAR(Stats().myWaterNum, 350, 1.1);
    EXPECT_NEAR(Stats().myHealthNum, 60, 1.1);
    EXPECT_NEAR(Stats().myTiliNum, 500, 11);
}

TEST_F(VitalsTest, OvereatingTurnsIntoStaminaWhileThatIsLow) {
    Stats().ReloadSaveData(900, 600, 1300, 100);
    EXPECT_FALSE(Stats().CanEat(200, 0));
    Stats().myTiliNum = 1000;
    EXPECT_TRUE(Stats().CanEat(200, 0));
    // Food has room for 100 of the 200, from 900 to 1000; the surplus lifts stamina from 1000 to
    // about 1500.
    Stats().AddShiwuEnery(200, 0, 0, 4);
    Seconds(3.2f);
    EXPECT_EQ(Stats().myShiwuNum, 1000);
    EXPECT_NEAR(Stats().myTiliNum, 1500, 11);
}

TEST_F(VitalsTest, TimeDrainsRainRefillsAndStaminaFollowsTheCap) {
    Stats().ReloadDayData(200);
    Stats().ReloadSaveData(100, 50, 1600, 100);
    Seconds(20);
    EXPECT_NEAR(Stats().myShiwuNum, 93, 1);
    EXPECT_NEAR(Stats().myWaterNum, 38, 1);
    EXPECT_EQ(Stats().myTiliNum, Stats().TiliCap());

    // Read afresh, because the drain above leaves a value known only to within 1.
    const float water = Stats().myWaterNum;
    WeatherManager::instance->ReloadSaveData(3, 3, 100);
    Seconds(1.52f);
    EXPECT_EQ(Stats().myWaterNum, water + 3);
}

TEST_F(VitalsTest, ExhaustionPutsTheToolAway) {
    ToolManager& tools = *ToolManager::instance;
    tools.toolStone->SetSaveDataEnable(1);
    tools.SwitchHuoba(HandThing::Stone);
    ASSERT_EQ(tools.toolId, HandThing::Stone);
    // The cost is far more than he has, and stamina stops at 1 instead of going to zero or below.
    Stats().CostTineng(TinengChange::TiliChange, 5000);
    EXPECT_EQ(Stats().myTiliNum, 1);
    tools.SwitchHuoba(HandThing::Stone);
    EXPECT_EQ(tools.toolId, HandThing::None);
}

TEST_F(VitalsTest, TheMorningJudgesTheLastFourDays) {
    struct Case {
        int today, mealDay;
        PlaceFood eaten;
        float change;
    };
    // Day 4 is too early for a judgement. A meal of day 1 still counts on day 5 but no longer on
    // day 6, and the same good meal brings less as the days go by: 6, then 5, then 1.
    for (const auto& [today, mealDay, eaten, change] : {
             Case{4, 1, {}, 0},
             Case{5, 1, {100, 120, 0}, -11.25f},
             Case{5, 4, {175, 100, 150}, 6},
             Case{6, 1, {175, 100, 150}, -21.25f},
             Case{39, 38, {175, 100, 150}, 5},
             Case{500, 499, {175, 100, 150}, 1},
         }) {
        // A new level for each case keeps one case's food history out of the next.
        EnterLevel();
        // The day is set to that of the meal while the food is recorded, and to the eve of the
        // judged day only afterwards.
        Stats().dayNum = mealDay;
        PlaceManager::instance->AddFoodHistory(PlaceManager::kMeat, eaten.meatFoodValue);
        PlaceManager::instance->AddFoodHistory(PlaceManager::kFruit, eaten.fruitFoodValue);
        PlaceManager::instance->AddFoodHistory(PlaceManager::kCarbohydrate, eaten.co3FoodValue);
        Stats().myHealthNum = 50;
        Stats().ReloadDayData(today - 1);
        Stats().SetDayTime();
        EXPECT_FLOAT_EQ(Stats().myHealthNum, 50 + change) << "day " << today;
    }
}

TEST_F(VitalsTest, ASkippedNightCostsFoodWaterAndHealthInTheOpen) {
    DayManager::instance->ReloadSaveData(DayPhase::Night, 0);
    Stats().ReloadDayData(100);
    Stats().ReloadSaveData(500, 100, 500, 100);
    EXPECT_FALSE(Stats().IfCanFastPlay(180));
    ASSERT_TRUE(Stats().IfCanFastPlay(120));
    Stats().FastPlayHealth(120);
    EXPECT_EQ(Stats().myShiwuNum, 460);
    EXPECT_EQ(Stats().myWaterNum, 40);
    EXPECT_LT(Stats().myHealthNum, 100);
}

}  // namespace
