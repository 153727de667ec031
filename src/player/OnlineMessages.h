#pragma once

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "engine/Math.h"

// What the partner's game tells this one about its player. The numbers are unchecked.

struct OnlineHand {
    int handId = 0;         ///< A HandThing.
    bool handFire = false;  ///< The torch burns.
};

struct OnlineDefaultTool {
    int toolId = -1;  ///< A DefaultTool; below 0 for none.
    Wuping wp{};
};

struct OnlineActionWithPos {
    OnlineActionType actionType{};
    engine::Vec3 pos{0};
};

struct OnlineActionWithWuping {
    OnlineActionType actionType{};
    Wuping wuping{};
};

struct OnlineActionWithCook {
    OnlineActionType actionType{};
    engine::Vec3 pos{0};
    Wuping wuping{};
};
