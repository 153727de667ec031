#pragma once

#include "core/Wuping.h"
#include "core/tables/Table.h"

struct FoodParam {
    float scale = 1;                        ///< Of the item's picture while it is eaten, baked or shown.
    float seconds = 0;                      ///< To eat it or to bake it.
    float food = 0, water = 0, health = 0;  ///< What eating it gives; health may be negative.
};

/// How much a dish counts toward each diet group, in food points.
struct DietShares {
    float meat = 0, fruit = 0, co3 = 0;
};

namespace Constants {

/// Everything that is eaten, drunk or baked, in the order of the food handbook.
extern const Table<Wuping, FoodParam> foodParam;
/// What raw food becomes over a fire.
extern const Table<Wuping, Wuping> cookMap;
/// The dishes.
extern const Table<Wuping, DietShares> cookFoodTypeMap;

}  // namespace Constants
