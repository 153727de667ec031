#pragma once

#include <tsl/ordered_map.h>

#include "core/BuildThing.h"
#include "core/GameEnums.h"
#include "core/Wuping.h"

/// A recipe: what one build makes, consumes and requires. At most one of the four requirements is set.
struct BuildEnity {
    BuildThing buildThing = BuildThing::Fire;
    tsl::ordered_map<Wuping, int> needCailiao;       ///< The materials (cailiao) consumed, in display order.
    tsl::ordered_map<TinengChange, float> needCost;  ///< What it takes from the vital stats, in display order.
    bool needStoneKnife = false;
    bool needStoneAx = false;
    bool needFire = false;  ///< The player must stand by a fully burning campfire.
    bool needNeedle = false;
    int buildResultNum = 1;  ///< Units that one build yields.
    int needPackageNum = 0;  ///< Free bag slots needed before the build may start.
};
