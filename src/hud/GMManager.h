#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// The toast and the save's progress (jindu). Drawn by the HUD (`ui/hud/GMManager.h`), which also warns of low vital
/// stats; none in a scene without one.
class GMManager {
public:
    static inline engine::Implementer<GMManager> instance;

    /// Replaces the toast. It counts real seconds, so it also runs during a pause.
    virtual void ShowText(std::string_view msg, float nextTime) = 0;
    virtual void HideText() = 0;
    virtual void ShowJinduObj() = 0;
    /// In percent.
    virtual void SetJinduValue(int val) = 0;
    virtual void HideJinduObj() = 0;
    /// Hangs the danger icons over the local player.
    virtual void SetMouse() = 0;

protected:
    ~GMManager() = default;
};
