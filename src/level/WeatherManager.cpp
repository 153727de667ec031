/*
 * Runs the weather as a chain of spells. When the countdown in OnFrame ends, the forecast becomes
 * the weather, a new forecast is drawn, and the new level decides how long the spell lasts. Rain,
 * snow and the target volume follow from the level, while the volume itself drifts there frame by
 * frame. Saves, tasks, training and the host set the level directly, without a draw.
 */
#include "level/WeatherManager.h"

#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "engine/render/Particles.h"
#include "hud/LookTextManager.h"
#include "level/DayManager.h"
#include "level/LevelRules.h"
#include "level/PlantsManager.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/vitals/HealthManager.h"

namespace {

struct Precipitation {
    float level;
    float dropsPerSecond, flakesPerSecond;
    float rainVolume;
};

constexpr Precipitation kPrecipitations[] = {
    {WeatherManager::kLight, 50, 20, 0.25f},
    {WeatherManager::kMiddle, 100, 50, 0.5f},
    {WeatherManager::kHeavy, 150, 120, 0.75f},
};

constexpr float kVolumePerSecond = 0.2f;
constexpr int kDaysPerYear = 50, kSeasonDays = 5;
constexpr RainThresholds kSeasonThresholds{85, 75, 60};

// The comparisons are strict: with 85, 75 and 60, a roll of 80 gives kMiddle and a roll of exactly
// 60 stays clear.
float Forecast(float roll, RainThresholds thresholds) {
    if (roll > thresholds.heavy) return WeatherManager::kHeavy;
    if (roll > thresholds.medium) return WeatherManager::kMiddle;
    return roll > thresholds.light ? WeatherManager::kLight : WeatherManager::kClear;
}

bool IsTraining() {
    return Level::Rules().lesson;
}

void Emit(engine::Particles& particles, float rate) {
    particles.rate = rate;
    if (!particles.IsPlaying()) particles.Play();
}

}  // namespace

void WeatherManager::Bind(engine::Fields& field) {
    field("rains", rains);
    field("snowParticle", snowParticle);
    field("audioSouce", audioSouce);
    field.State("level", level);
    field.State("nextLevel", nextLevel);
    field.State("time", time);
}

void WeatherManager::OnFrame() {
    FadeSound();
    if (IsTraining() || OnlineConstants::IsSecondPlayer()) return;
    // The second player's countdown stands still, as the host sends level, forecast and time.
    if ((time -= engine::Time::Delta()) <= 0) ChangeWeather();
}

void WeatherManager::SetRainProperty(RainThresholds thresholds, int seasonDay) {
    rainPropity = thresholds;
    yujiDay = seasonDay;
}

void WeatherManager::ReloadSaveData(float savedLevel, float savedNextLevel, float savedTime) {
    nextLevel = savedNextLevel;
    time = savedTime;
    SetAtOnce(savedLevel);
    HealthManager::instance->CheckIfShowWeather();
}

void WeatherManager::ChangeWeather() {
    const float roll = engine::Random::Range(0.f, 100.f);
    if (HealthManager::instance->dayNum < Level::Rules().dryDays) {
        // The forecast is cleared too, so the first change after the dry days still brings a clear
        // spell and only draws what follows it.
        level = nextLevel = kClear;
    } else {
        // The old forecast takes effect and the new draw waits its turn: with level 1, forecast 3
        // and a draw of 2, the level becomes 3 and the forecast 2.
        level = std::exchange(nextLevel, Forecast(roll, TodaysThresholds()));
    }
    CheckShowWeather();
    // Must come after the level is set, since rain and clear spells draw from different ranges.
    time = DrawDuration();

    HealthManager::instance->CheckIfShowWeather();
    if (!IsTraining()) {
        PlantsManager::instance->CheckWeatherChange(level);
        PeoplePlayer::instance->CheckDouliStatus(true);
        PrefsUtil::CheckTrapAnimalCdDown(GameData::gameLevel);
    }
    WeatherToServer();
}

RainThresholds WeatherManager::TodaysThresholds() {
    // With yujiDay 20, day 72 gives 72 % 50 - 20 = 2, the third of the five days. A yujiDay of 0
    // means no season.
    const int dayOfSeason = HealthManager::instance->dayNum % kDaysPerYear - yujiDay;
    if (yujiDay > 0 && dayOfSeason >= 0 && dayOfSeason < kSeasonDays) {
        RemarkOnSeason(dayOfSeason);
        return kSeasonThresholds;
    }
    // Outside the season the remarks are armed again for the next year.
    hasSpeakYuji = hasSpeakEndYuji = false;
    return rainPropity;
}

/// Once by the first day's light, and once on the last evening.
void WeatherManager::RemarkOnSeason(int dayOfSeason) {
    // Leaves before the flags are touched, so a remark missed in sleep can still come at a later
    // weather change that day.
    if (PeoplePlayer::instance->ifSleeping()) return;
    const auto sayOnce = [](LangKey remark, bool& said) {
        if (!std::exchange(said, true)) LookTextManager::instance->ShowLookTextWithTime(remark, 3.5f);
    };
    const bool isDay = DayManager::instance->currentType == DayPhase::Day;
    if (dayOfSeason == 0 && isDay) sayOnce(LangKey::YujiIsCome, hasSpeakYuji);
    if (dayOfSeason == kSeasonDays - 1 && !isDay) sayOnce(LangKey::YujiIsEnd, hasSpeakEndYuji);
}

float WeatherManager::DrawDuration() const {
    if (!IsRaining()) return engine::Random::Range(75.f, 100.f);
    const RainSpell spell = Level::Rules().rainSpell;
    return engine::Random::Range(spell.shortest, spell.longest);
}

void WeatherManager::CheckShowWeather() {
    const Precipitation* falling = std::ranges::find(kPrecipitations, level, &Precipitation::level);
    // kClear has no row in the table, so it ends up here.
    if (falling == std::end(kPrecipitations)) {
        StopRain();
        snowParticle->Stop();
    } else if (SnowsHere()) {
        StopRain();
        Emit(*snowParticle, falling->flakesPerSecond);
    } else {
        StartRain(falling->dropsPerSecond, falling->rainVolume);
        snowParticle->Stop();
    }
}

bool WeatherManager::SnowsHere() const {
    // Only a snowy level asks where he stands.
    const LevelRules& rules = Level::Rules();
    return rules.snowy && rules.SnowLiesAt(PeoplePlayer::instance->Position());
}

void WeatherManager::StartRain(float rate, float volume) {
    for (const engine::Ref<engine::Particles> rain : rains) Emit(*rain, rate);
    if (!audioSouce->IsPlaying()) SoundUtil::PlayLoop(audioSouce);
    // Sets only the target; FadeSound moves the volume, so rain swells and fades instead of
    // jumping.
    targetVol = volume;
}

void WeatherManager::StopRain() {
    for (const engine::Ref<engine::Particles> rain : rains) rain->Stop();
    targetVol = 0;
}

void WeatherManager::FadeSound() {
    if (audioSouce->volume == targetVol) return;
    audioSouce->volume = engine::MoveTowards(audioSouce->volume, targetVol, kVolumePerSecond * engine::Time::Delta());
    // The loop ends only once it is silent: from 0.75 at 0.2 per second that takes 3.75 seconds.
    if (audioSouce->volume == 0 && targetVol == 0) audioSouce->Stop();
}

/// Leaves the forecast as it is.
void WeatherManager::SetAtOnce(float newLevel) {
    level = newLevel;
    CheckShowWeather();
}

void WeatherManager::HelpOldManTaskToRain() {
    SetAtOnce(kMiddle);
    // A fresh countdown gives this rain its full length, after which the kept forecast follows.
    time = engine::Random::Range(75.f, 100.f);
}

void WeatherManager::TrainStartRain() {
    SetAtOnce(kMiddle);
}

void WeatherManager::TrainStopRain() {
    SetAtOnce(kClear);
}

void WeatherManager::WeatherToServer() {
    DayManager::instance->DayTypeToServer();
}

void WeatherManager::SetWeatherOnlineToClient(float hostLevel, float hostNextLevel, float hostTime) {
    nextLevel = hostNextLevel;
    time = hostTime;
    SetAtOnce(hostLevel);
    // While isFirstSet is true, the call only clears it and skips the health check; later messages
    // run it.
    if (!std::exchange(isFirstSet, false)) HealthManager::instance->CheckIfShowWeather();
    if (!IsTraining()) PeoplePlayer::instance->CheckDouliStatus(true);
}
