#pragma once

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "engine/Math.h"

// What the partner's game tells this one about its player. The numbers are unchecked.

struct OnlineHand {
    int handId = 0;         ///< A HandThing.
    bool handFire = false;  ///< The torch burns.
    void Bind(auto& field) { field(handId), field(handFire); }
};

struct OnlineDefaultTool {
    int toolId = -1;  ///< A DefaultTool; below 0 for none.
    Wuping wp{};
    void Bind(auto& field) { field(toolId), field(wp); }
};

struct OnlineActionWithPos {
    OnlineActionType actionType{};
    engine::Vec3 pos{0};
    void Bind(auto& field) { field(actionType), field(pos); }
};

struct OnlineActionWithWuping {
    OnlineActionType actionType{};
    Wuping wuping{};
    void Bind(auto& field) { field(actionType), field(wuping); }
};

struct OnlineActionWithCook {
    OnlineActionType actionType{};
    engine::Vec3 pos{0};
    Wuping wuping{};
    void Bind(auto& field) { field(actionType), field(pos), field(wuping); }
};
