#pragma once

#include <string_view>

#include "core/GameEnums.h"
#include "core/Wuping.h"
#include "core/tables/Table.h"

/// Items and their counts, in the order in which they are handed out.
using ButcherYield = SmallTable<Wuping, int, 4>;
/// Items and their chances from 0 to 1, tried in order until one succeeds.
using OpenChances = SmallTable<Wuping, float, 2>;

namespace Constants {

/// The carcass template of each big animal. These lie on the ground and never enter the bag.
extern const Table<Wuping, std::string_view> floorAnimal;
/// The catches that traps take at most every second day.
extern const Group<Wuping> middleAnimal;
/// What butchering or cutting gives.
extern const Table<Wuping, ButcherYield> needKill;
/// What opening may give. The wood carving's row is empty, as it holds golden carrots.
extern const Table<Wuping, OpenChances> needOpen;
/// The chance, 0 to 1, of a small bone when the item is gutted or eaten.
extern const Table<Wuping, float> sharpBoneGetPro;

/// The template of an empty container once it is set down.
extern const Table<Wuping, std::string_view> otherPuts;
/// The same for a container of clean water.
extern const Table<Wuping, std::string_view> waterPuts;
/// From a container of unclean water, which can be filtered (guolv) or poured out, to the empty one.
extern const Table<Wuping, Wuping> boxGuolvMap;
/// From an empty container to the same one full of clean, pond, sea, poisoned (du) or muddy water.
extern const Table<Wuping, Wuping> boxMap;
extern const Table<Wuping, Wuping> boxPondMap;
extern const Table<Wuping, Wuping> boxSeaMap;
extern const Table<Wuping, Wuping> boxDuMap;
extern const Table<Wuping, Wuping> boxDirtyMap;

/// The slot that a garment fills.
extern const Table<Wuping, Clothes> clothesMap;
/// The days that a garment lasts.
extern const Table<Wuping, int> clothesMapDay;

}  // namespace Constants
