#pragma once

#include <string_view>

#include "ui/hud/FloatingMessage.h"

/// A speech balloon that fits itself to its line.
class LookOtherTextEnity : public FloatingMessage {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnLateFrame() override;

    void ShowText(std::string_view textStr, float time, engine::Ref<engine::Object> target);

private:
    /// Slides the balloon right along its tail, and raises it with its tail where that is not enough, so that it
    /// leaves the build menu's tabs free.
    engine::Vec2 WayOffTheTabs() const;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Widget> back, tail;
    bool keepsOffTabs = false;  ///< The player's own, which hangs where the tabs reach on narrow screens.
    engine::Vec2 backRest{0}, tailRest{0};
};
