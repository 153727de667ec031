// The day counter, the diet and the weather forecast.

#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "hud/LookTextManager.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "level/WeatherManager.h"
#include "persistence/SqliteUtil.h"
#include "player/vitals/HealthManager.h"
#include "progress/TaskManager.h"

namespace {

constexpr Phrase kDay{"第 {} 天", "第 {} 天", "Day {}"};
constexpr int kLastDay = 9999;
constexpr int kDietDays = 4;
constexpr int kFirstDayWithoutHints = 30;
// Each 20 missing points cost one health, and from 500 missing points on the loss stays at 25.
constexpr float kDeficitPerHealth = 20, kWorstDietLoss = 25;

bool HasOwnDiet() {
    return !Level::Rules().lesson && !OnlineConstants::IsSecondPlayer();
}

struct FoodGroup {
    float deficit;
    LangKey hint;
};

/// Meat, fruit and carbohydrate.
std::array<FoodGroup, 3> JudgeFourDays(int lastDay) {
    // Both bounds lie outside the window: for a last day of 9 they are 5 and 10, which leaves days
    // 6 to 9.
    const int dayBefore = lastDay - kDietDays, dayAfter = lastDay + 1;
    std::vector<PlaceFood> days = SqliteUtil::ListMyFoodHistory(GameData::gameLevel, dayBefore, dayAfter);
    // Meals since the last save are added to the stored history, or the latest days would look
    // hungrier than they were.
    for (const auto& [day, eaten] : PlaceManager::instance->FoodSinceSave()) {
        if (day > dayBefore && day < dayAfter) days.push_back(eaten);
    }
    // Sums a group over the whole window, so one rich day can make up for a poor one. A surplus
    // ends as 0 and cannot offset another group.
    const auto deficit = [&](float PlaceFood::*group, float needed) {
        for (const PlaceFood& eaten : days) needed -= eaten.*group;
        return std::max(needed, 0.f);
    };
    return {{{deficit(&PlaceFood::meatFoodValue, Constants::FoodMeatMax), LangKey::FoodLoseNeedMeat},
             {deficit(&PlaceFood::fruitFoodValue, Constants::FoodFruitMax), LangKey::FoodLoseNeedFruit},
             {deficit(&PlaceFood::co3FoodValue, Constants::FoodCo3Max), LangKey::FoodLoseNeedCo3}}};
}

bool IsLacking(const FoodGroup& group) {
    return group.deficit > 0;
}

// Drops the fraction and keeps an expired countdown at 0.
int WholeSeconds(float time) {
    return std::max(static_cast<int>(time), 0);
}

}  // namespace

void HealthManager::BindCalendar(engine::Fields& field) {
    field("dayNumText", dayNumText);
    field("leftTimeText", leftTimeText);
    field("dayObject", dayObject);
    field("nightObject", nightObject);
    field("badStatusObj", badStatusObj);
    field("foodMeatLoseObj", foodMeatLoseObj);
    field("foodFruitLoseObj", foodFruitLoseObj);
    field("foodCo3LoseObj", foodCo3LoseObj);
    field("weatherObj", weatherObj);
    field("weatherSunObj", weatherSunObj);
    field("weatherSmallRainObj", weatherSmallRainObj);
    field("weatherMiddleRainObj", weatherMiddleRainObj);
    field("weatherBigRainObj", weatherBigRainObj);
    field("weatherTimeText", weatherTimeText);
    field.State("dayNum", dayNum);
}

// The day has to advance first. CountMyFoodHealth then judges the four days up to yesterday, while
// CheckPeopleStatus looks at a window that includes today.
void HealthManager::SetDayTime() {
    SetWhiteDayTime();
    ReloadDayData(dayNum + 1);
    if (!HasOwnDiet()) return;
    CountMyFoodHealth();
    CheckPeopleStatus();
}

void HealthManager::SetWhiteDayTime() {
    dayObject->SetActive(true);
    nightObject->SetActive(false);
}

void HealthManager::SetNightTime() {
    dayObject->SetActive(false);
    nightObject->SetActive(true);
}

void HealthManager::SetLeftTime(float leftTime) {
    // 125.7 seconds become 125 and are shown as 2:05.
    const int seconds = WholeSeconds(leftTime);
    leftTimeText->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void HealthManager::SetEmptyTime() {
    leftTimeText->text.clear();
}

void HealthManager::ReloadDayData(int day) {
    ShowDay(day);
    ResetShiwuWaterMaxValue();
}

// Changes only the number; unlike ReloadDayData it leaves the drain intervals alone.
void HealthManager::SetOnlineDayServerToClient(int day) {
    ShowDay(day);
}

void HealthManager::ShowDay(int day) {
    dayNum = std::min(day, kLastDay);
    dayNumText->text = LangUtil::Format(kDay, dayNum);
}

void HealthManager::ResetShiwuWaterMaxValue() {
    // Food and water drain faster as the days pass. On day 100 a point lasts 3 and 2 seconds
    // instead of 4 and 3; from day 150 on it stays at 2.5 and 1.5. The cast keeps the division
    // from rounding down to whole numbers.
    const float haste = std::min(static_cast<float>(dayNum) / 100, 1.5f);
    shiwuDownTimeMax = 4 - haste;
    waterDownTimeMax = 3 - haste;
}

void HealthManager::CountMyFoodHealth() {
    // The first verdict falls on day 5, when days 1 to 4 are complete.
    if (dayNum <= kDietDays) return;
    const auto groups = JudgeFourDays(dayNum - 1);
    const auto firstLacking = std::ranges::find_if(groups, IsLacking);
    if (firstLacking == groups.end()) {
        // The reward shrinks by one every 20 days: 6 on day 5, 4 on day 40, and 1 from day 100 on.
        // It is passed as a negative cost, which CostTineng turns into a gain.
        const int bonus = 6 - std::min(dayNum / 20, 5);
        CostTineng(TinengChange::HealthChange, static_cast<float>(-bonus));
        return TaskManager::instance->CheckTrustHealth(bonus);
    }

    if (dayNum < kFirstDayWithoutHints) {
        // The hint names only the first lacking group, in the order meat, fruit, carbohydrate. It
        // is captured by value because `groups` is gone when the delay ends.
        After(4.25f, [hint = firstLacking->hint] { LookTextManager::instance->ShowLookTextWithTime(hint, 3.5f); });
    }
    float deficit = 0;
    for (const FoodGroup& group : groups) deficit += group.deficit;
    // Missing 60 meat and 40 fruit makes 100, which costs 5 health.
    CostTineng(TinengChange::HealthChange, std::min(deficit / kDeficitPerHealth, kWorstDietLoss));
}

void HealthManager::CheckPeopleStatus() {
    if (!HasOwnDiet()) return;
    // Day 4 is the first whose window, today included, holds four days; before that the warning
    // stays hidden.
    if (dayNum < kDietDays) return badStatusObj->SetActive(false);
    const auto groups = JudgeFourDays(dayNum);
    foodMeatLoseObj->SetActive(IsLacking(groups[0]));
    foodFruitLoseObj->SetActive(IsLacking(groups[1]));
    foodCo3LoseObj->SetActive(IsLacking(groups[2]));
    badStatusObj->SetActive(std::ranges::any_of(groups, IsLacking));
}

void HealthManager::CheckIfShowWeather() {
    if (!knowsWeather) return;
    const WeatherManager& weather = *WeatherManager::instance;
    const float next = weather.nextLevel;
    // The forecast appears only when the coming weather differs from the present one.
    weatherObj->SetActive(next != weather.level);
    weatherSunObj->SetActive(next < WeatherManager::kLight || next > WeatherManager::kHeavy);
    weatherSmallRainObj->SetActive(next == WeatherManager::kLight);
    weatherMiddleRainObj->SetActive(next == WeatherManager::kMiddle);
    weatherBigRainObj->SetActive(next == WeatherManager::kHeavy);
    weatherTime = weather.time;
    // Zero makes CountDownForecast write the text on its next run instead of a second later.
    weatherTimeBetween = 0;
}

void HealthManager::CountDownForecast(float dt) {
    if (!weatherObj->IsActiveSelf()) return;
    weatherTime -= dt;
    weatherTimeBetween -= dt;
    // The time runs down every frame, but the text is rebuilt only once a second.
    if (weatherTimeBetween > 0) return;
    weatherTimeBetween = 1;
    const int seconds = WholeSeconds(weatherTime);
    weatherTimeText->text = fmt::format("{}:{}", seconds / 60, seconds % 60);
}
