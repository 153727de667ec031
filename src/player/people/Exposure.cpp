/*
 * Charges the survivor for rain, night, cold and open sea, and gives stamina back beside a fire.
 * Every cause has its own countdown, which advances only when its test is reached, so a pause in
 * the rain keeps the time already counted. The Suffer methods decide which causes apply and pass
 * the losses to Cost, while Loss works out the same rain and night drain for a whole stretch of
 * time.
 */
#include "player/people/Exposure.h"

#include "core/GameData.h"
#include "engine/assets/Fields.h"
#include "level/DayManager.h"
#include "level/LevelNumbers.h"
#include "level/LevelRules.h"
#include "level/WeatherManager.h"
#include "player/PeoplePlayer.h"
#include "player/people/Rules.h"
#include "player/tools/ToolHuoba.h"
#include "player/tools/ToolManager.h"
#include "player/vitals/HealthManager.h"

using enum TinengChange;

bool Exposure::Drain::Tick() {
    if (!CountDown(left)) return false;
    left = period;
    return true;
}

void Exposure::Bind(engine::Fields& field) {
    field("fireSword", sword);
    field.State("rainPeriod", rain.period);
    field.State("nightPeriod", night.period);
}

void Exposure::SetPeriods(float rainPeriod, float nightPeriod, bool hardened) {
    constexpr float kHardened = 1.15f;
    const float factor = hardened ? kHardened : 1;
    // Assigning a whole Drain also restarts its countdown. A hardened survivor with a period of 40
    // loses health every 46 seconds.
    rain = {rainPeriod * factor};
    night = {nightPeriod * factor};
}

void Exposure::PutOnSword() {
    constexpr float kNightPeriod = 60;
    sword->SetActive(true);
    // Only the period changes, so a countdown with 30 seconds left still ends after 30, and the
    // longer period starts after that.
    night.period = kNightPeriod;
}

void Exposure::PutOffSword() {
    constexpr float kNightPeriod = 25;
    sword->SetActive(false);
    night.period = kNightPeriod;
}

float Exposure::Loss(float seconds, bool pouring, bool isNight, float rainShare, float nightShare) const {
    // Rain takes precedence over night, as in SufferExposure. For example, 120 seconds at a period
    // of 40 and a share of 0.5 cost 1.5 health.
    if (pouring) return seconds / rain.period * rainShare;
    return isNight ? seconds / night.period * nightShare : 0;
}

void PeoplePlayer::SetHealthCuntValue(float rainPeriod, float nightPeriod) {
    exposure.SetPeriods(rainPeriod, nightPeriod, HasPerfected(Level::kUnderworld));
}

void PeoplePlayer::SufferCold() {
    if (!Level::Rules().frozen || wardrobe.GetClothesData().piyi > 0 || around.Fire()) return;
    if (DayManager::instance->IfNight()) return;
    // The countdown runs before the torch is tested, so a burning torch cancels the loss that
    // falls due but does not stop the clock.
    if (exposure.ColdDue() && !ToolManager::instance->toolHuoba->IfHuobaFire()) Cost(HealthChange, 1);
}

void PeoplePlayer::SufferExposure() {
    if (around.Fire()) {
        // A negative cost is a gain. The return below also spares him rain, night and open sea
        // while a fire is near.
        if (exposure.WarmthDue()) Cost(TiliChange, -1);
        return;
    }
    if (around.Camp() && !Level::Rules().frozen) return;

    if (WeatherManager::instance->IsPouring()) {
        if (exposure.RainDue()) Cost(HealthChange, wardrobe.Protects().rain);
    } else if (DayManager::instance->IfNight()) {
        if (exposure.NightDue()) Cost(HealthChange, wardrobe.Protects().night);
    }
    if (water.IsSwimming() && !water.IsAboard() && exposure.OpenSeaDue()) SufferOpenSea();
}

float PeoplePlayer::ExposureLoss(float seconds) const {
    return exposure.Loss(seconds, WeatherManager::instance->IsPouring(), DayManager::instance->IfNight(),
                         wardrobe.Protects().rain, wardrobe.Protects().night);
}

void PeoplePlayer::SufferOpenSea() {
    constexpr float kExhausted = 5;
    if (HealthManager::instance->myTiliNum > kExhausted) {
        Cost(TiliChange, 25);
        Cost(ShiwuChange, 10);
        Cost(WaterChange, 8);
    } else {
        Cost(ShiwuChange, 25);
        Cost(WaterChange, 12);
    }
    if (Level::Rules().frozen) Cost(HealthChange, 1);
}
