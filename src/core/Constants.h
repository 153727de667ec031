#pragma once

// The game's fixed numbers and tables, all in namespace Constants. They can be read at any time, from any thread.
// What differs between deployments (HttpUrl, QQGroupNumber) is in core/Settings.h.

#include "core/tables/BuildTables.h"
#include "core/tables/FarmingTables.h"
#include "core/tables/FoodTables.h"
#include "core/tables/ItemGroups.h"
#include "core/tables/ItemTables.h"
#include "core/tables/LevelTables.h"
#include "core/tables/Limits.h"
#include "core/tables/OnlineRoles.h"
#include "core/tables/Releases.h"
