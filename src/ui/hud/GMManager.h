#pragma once

#include <string_view>

#include "engine/ui/Graphics.h"

/// The toast, the save's progress (jindu), and the check every ten seconds that warns of low vital stats, prompts
/// remarks and ends the run.
class GMManager : public engine::Singleton<GMManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnFrame() override;

    /// Replaces the toast. It counts real seconds, so it also runs during a pause.
    void ShowText(std::string_view msg, float nextTime);
    void HideText();
    void ShowJinduObj();
    /// In percent.
    void SetJinduValue(int val);
    void HideJinduObj();
    /// Hangs the danger icons over the local player.
    void SetMouse();

private:
    static constexpr float kDangerCheckSeconds = 10;

    void FadeToast();
    void CheckDanger();

    engine::Ref<engine::Group> toast;
    engine::Ref<engine::Text> text, jinduText;
    engine::Ref<engine::Image> jinduFill;
    engine::Ref<engine::Object> jinduObj, foodDangerIcon, waterDangerIcon, healthDangerIcon;
    engine::Ref<engine::WorldAnchor> dangerZone;
    float time = 0;
    float dangerCheckTime = kDangerCheckSeconds;
};
