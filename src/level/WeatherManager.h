#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "level/PlaceTables.h"

namespace engine {
class AudioSource;
class Particles;
}  // namespace engine

/// The weather and its forecast, with the rain or snow that shows it. The second player's game only shows the
/// host's, and the training level's changes only when told to.
class WeatherManager : public engine::Singleton<WeatherManager> {
public:
    // Weather levels: clear, then rain or snow of rising strength.
    static constexpr float kClear = 1, kLight = 2, kMiddle = 3, kHeavy = 4;

    void Bind(engine::Fields& field) override;
    void OnFrame() override;

    /// Any rain or snow.
    bool IsRaining() const { return level > kClear; }
    /// Middle or heavy.
    bool IsPouring() const { return level > kLight; }

    /// `seasonDay` is the first day of the rainy season (yuji) within each 50; 0 for none.
    void SetRainProperty(RainThresholds thresholds, int seasonDay);
    void ReloadSaveData(float savedLevel, float savedNextLevel, float savedTime);
    /// The forecast comes true and a new one is drawn.
    void ChangeWeather();
    void CheckShowWeather();
    /// What falls where the player stands is snow.
    bool SnowsHere() const;

    void HelpOldManTaskToRain();
    void TrainStartRain();
    void TrainStopRain();

    void WeatherToServer();
    void SetWeatherOnlineToClient(float hostLevel, float hostNextLevel, float hostTime);

    float level = kClear;
    float nextLevel = kClear;
    float time = 100;  ///< Seconds until the next change.

private:
    RainThresholds TodaysThresholds();
    void RemarkOnSeason(int dayOfSeason);
    float DrawDuration() const;
    void SetAtOnce(float newLevel);
    void StartRain(float rate, float volume);
    void StopRain();
    void FadeSound();

    std::vector<engine::Ref<engine::Particles>> rains;  ///< The drops and their splashes.
    engine::Ref<engine::Particles> snowParticle;
    engine::Ref<engine::AudioSource> audioSouce;
    float targetVol = 0;
    RainThresholds rainPropity{95, 90, 85};
    int yujiDay = 0;
    bool hasSpeakYuji = false, hasSpeakEndYuji = false;
    bool isFirstSet = true;
};
