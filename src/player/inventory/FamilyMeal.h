#pragma once

#include "core/Wuping.h"

/// Who gets a food or a drink in a family level.
enum class MealGoesTo {
    NobodyYet = -1,  ///< The son is in need but will not take this, and he comes first.
    Player,
    Sefra,
    Tovi
};

/// How full each of them is, from 0 to 1, of what the meal mostly gives: food or water.
struct FamilyFullness {
    float player, sefra, tovi;
};

/// `together`: the player stands with his wife, so that he shares also when nobody is in need.
MealGoesTo ShareMeal(Wuping wp, bool isDrink, FamilyFullness fullness, bool together);
