#pragma once

#include "core/Wuping.h"
#include "core/tables/Table.h"

namespace Constants {

extern const Group<Wuping> toviFoods;  ///< What the son, Tovi, eats and drinks.
extern const Group<Wuping> homeMeats;  ///< Raw meat and fish that a camp hangs up.
extern const Group<Wuping> needFire;   ///< Raw food that must be baked first.
extern const Group<Wuping> canEat;
extern const Group<Wuping> meatFood;    ///< Counts as meat in the diet.
extern const Group<Wuping> co3Food;     ///< Counts as carbohydrate.
extern const Group<Wuping> fruitFood;   ///< Counts as fruit and vegetables.
extern const Group<Wuping> notInFood;   ///< Edible, but left out of the food handbook.
extern const Group<Wuping> cantDelete;  ///< Quest items that cannot be thrown away.
extern const Group<Wuping> cantStore;   ///< Quest items that a camp does not take.
extern const Group<Wuping> canDuanzao;  ///< What can be forged.
extern const Group<Wuping> canRead;

}  // namespace Constants
