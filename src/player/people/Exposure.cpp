#include "core/GameData.h"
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

bool PeoplePlayer::Drain::Tick() {
    if (!CountDown(left)) return false;
    left = period;
    return true;
}

void PeoplePlayer::SetHealthCuntValue(float rainPeriod, float nightPeriod) {
    constexpr float kHardened = 1.15f;
    const float factor = HasPerfected(Level::kUnderworld) ? kHardened : 1;
    rainDrain = {rainPeriod * factor};
    nightDrain = {nightPeriod * factor};
}

void PeoplePlayer::PutOnSword() {
    constexpr float kNightPeriod = 60;
    fireSword->SetActive(true);
    nightDrain.period = kNightPeriod;
}

void PeoplePlayer::PutOffSword() {
    constexpr float kNightPeriod = 25;
    fireSword->SetActive(false);
    nightDrain.period = kNightPeriod;
}

void PeoplePlayer::SufferCold() {
    if (!Level::Rules().frozen || wardrobe.Worn().piyi > 0 || lastMyFire) return;
    if (DayManager::instance->IfNight()) return;
    if (coldDrain.Tick() && !ToolManager::instance->toolHuoba->IfHuobaFire()) Cost(HealthChange, 1);
}

void PeoplePlayer::SufferExposure() {
    if (lastMyFire) {
        if (fireWarmth.Tick()) Cost(TiliChange, -1);
        return;
    }
    if (lastMyYingdi && !Level::Rules().frozen) return;

    if (WeatherManager::instance->IsPouring()) {
        if (rainDrain.Tick()) Cost(HealthChange, wardrobe.Protects().rain);
    } else if (DayManager::instance->IfNight()) {
        if (nightDrain.Tick()) Cost(HealthChange, wardrobe.Protects().night);
    }
    if (water.IsSwimming() && !water.IsAboard() && outSeaDrain.Tick()) SufferOpenSea();
}

float PeoplePlayer::ExposureLoss(float seconds) const {
    if (WeatherManager::instance->IsPouring()) return seconds / rainDrain.period * wardrobe.Protects().rain;
    return DayManager::instance->IfNight() ? seconds / nightDrain.period * wardrobe.Protects().night : 0;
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
