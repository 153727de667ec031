/*
 * Offers aids for test scenes: one component holds a global flag from its creation to its
 * destruction, the other binds a button to each weather mix.
 */
#include "ui/menus/TestPanel.h"

#include "core/GameData.h"
#include "engine/Basics.h"
#include "level/PlantsManager.h"

namespace {

constexpr int kWeatherSteps = 10;

struct WeatherMix {
    std::string_view button;
    std::array<float, 3> thresholds;  ///< A roll up to 100 makes the rain one level heavier for each that it exceeds.
};

constexpr WeatherMix kMixes[] = {
    {"SetOverDay", {85, 90, 95}},    {"SetSunDay", {25, 50, 75}},  {"SetSmallRain", {94, 96, 98}},
    {"SetMiddleRain", {90, 93, 97}}, {"SetBigRain", {83, 88, 93}},
};

void PlayDay(const WeatherMix& mix) {
    for (int step = 0; step < kWeatherSteps; ++step) {
        const float roll = engine::Random::Range(0.f, 100.f);
        // With thresholds 25, 50 and 75, a roll of 60 exceeds two, so the plots get 1 + 2 = 3. The
        // value ranges from 1 to 4.
        const auto rain = std::ranges::count_if(mix.thresholds, [&](float threshold) { return roll > threshold; });
        PlantsManager::instance->CheckWeatherChange(1 + static_cast<float>(rain));
    }
    PlantsManager::instance->CheckDayNightChange();
}

}  // namespace

void TestModel::Bind(engine::Fields& field) {
    field("uiObj", uiObj);
}

void TestModel::OnCreate() {
    GameData::testModel = true;
    uiObj->SetActive(true);
}

void TestModel::OnDestroy() {
    GameData::testModel = false;
}

void TestPlantController::Bind(engine::Fields& field) {
    // Holding `mix` by reference is sound, since the table lives as long as the program.
    for (const WeatherMix& mix : kMixes) field.OnClick(mix.button, [&mix] { PlayDay(mix); });
}
