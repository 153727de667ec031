#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Enum.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class NightLayer;
}  // namespace engine
class NightPoint;
struct DayLengths;

/// Saves and the partner hold these by number.
NAMED_ENUM(DayPhase, Day, Dusk, Night);

/// The cycle of day, dusk (bangwan) and night, the darkness, and the lights in it. It sits on the camera rig. The
/// second player's game only follows the host's cycle, and the training level's stands still.
class DayManager : public engine::Singleton<DayManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;

    void SetCameraColor(engine::Color color);
    void SetDayTimeValue(const DayLengths& lengths);
    /// Jumps into a phase, without a fade and without the events of its start.
    void ReloadSaveData(DayPhase phase, float time);

    bool IfNight() const { return currentType == DayPhase::Night; }
    /// At dusk and at night.
    bool IfGhostShow() const { return currentType != DayPhase::Day; }
    /// Seconds that the present phase lasts in all.
    float PhaseLength() const;
    float GetLeftNightTime() const;
    void FastPlayDayTime(float seconds);

    // One light for each tag. An unknown tag is ignored, and a light whose target is gone goes out.
    void BuildFirePoint(engine::Ref<engine::Object> fire, std::string_view tag);
    void ChangeFireScale(std::string_view tag, float fireScale);
    void RemoveFirePoint(std::string_view tag);
    /// A torch. One that was only put away lights up again at its old size.
    void BuildPeopleFirePoint(engine::Ref<engine::Object> person, std::string_view tag, bool big);
    void LightFirePoint(std::string_view tag);
    void ChangePeopleFireScale(std::string_view tag, bool big);
    /// Puts a torch away.
    void RemovePeopleFirePoint(std::string_view tag);
    void DestroyPeopleFirePoint(std::string_view tag);

    void SetLittleMapShow();
    void SetLittleMapHidden();
    /// Takes a new picture for the small map, centred on that place; never at night.
    void RunMapCamera(engine::Vec3 centre);

    // For the training level; ignored elsewhere.
    void TrainSetDay();
    void TrainSetBangwan();
    void TrainSetNight();

    void DayTypeToServer();
    void SetDayTypeOnlineToClient(DayPhase phase, float time);

    DayPhase currentType = DayPhase::Day;
    float currentTime = 0;  ///< Seconds spent in the phase.
    float dayTime = 360, bangwanTime = 60, nightTime = 240;
    engine::Ref<engine::Camera> mapCamera;

private:
    static constexpr float kCutHealthSeconds = 30;

    void RunClock();
    void EnterPhase(DayPhase phase);
    void BeginDusk();
    void BeginNight();
    void BeginDay();
    void ShowLeftTime() const;
    void ShowPhase();
    /// What the night layer fades towards.
    float Darkness() const;
    engine::Ref<NightPoint> FindLight(std::string_view tag) const;
    void AddLight(engine::Ref<engine::Object> target, std::string_view tag, float width);

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::NightLayer> night;
    std::map<std::string, engine::Ref<NightPoint>, std::less<>> points;
    float nightAlpha = 0.85f;
    float timeChange = 0;  ///< Until the HUD's clock is written again.
    float cutHealthTime = kCutHealthSeconds;
};
