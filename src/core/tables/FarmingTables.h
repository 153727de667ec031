#pragma once

#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "core/tables/Table.h"

/// A number for some of a plant's growth states: 2 is sown, 3 to 8 are growing and 9 is ripe.
using ByGrowthState = SmallTable<int, int, 8>;

namespace Constants {

/// The soil that a seed needs. Its keys are the seeds, in the order of the plant handbook and of trap bait.
extern const Table<Wuping, NituType> seedDitu;
/// The template of the plant.
extern const Table<Wuping, std::string_view> seedPrefab;
/// The days spent in each growth state; a plant skips to ripe at the first state without a row.
extern const Table<Wuping, ByGrowthState> seedLife;
/// How many times the plant can be picked. Without a row, for ever.
extern const Table<Wuping, int> seedPickDay;
/// Days between attacks of worms. Without a row here and in seedHealthValue, the plant never gets any.
extern const Table<Wuping, int> seedWormDay;
/// The plant's full health; a day of worms costs one point.
extern const Table<Wuping, int> seedHealthValue;
/// The most water that the plant holds. Without a row, it needs none.
extern const Table<Wuping, int> seedWaterDay;
/// The firewood from felling (kanfa) a dead tree in each growth state.
extern const Table<Wuping, ByGrowthState> seedDeadKanfa;
/// The state to which a tree returns after its last pick. Without a row, the plant is spent.
extern const Table<Wuping, int> seedLoopPickTarget;

}  // namespace Constants
