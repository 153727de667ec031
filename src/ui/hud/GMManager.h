#pragma once

#include <string_view>

#include "engine/ui/Graphics.h"
#include "hud/GMManager.h"

namespace hud {

/// Draws the toast and the save's progress of `::GMManager`, and checks every ten seconds to warn of low vital stats,
/// prompt remarks and end the run.
class GMManager : public engine::Implements<::GMManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnFrame() override;

    void ShowText(std::string_view msg, float nextTime) override;
    void HideText() override;
    void ShowJinduObj() override;
    void SetJinduValue(int val) override;
    void HideJinduObj() override;
    void SetMouse() override;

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

}  // namespace hud
