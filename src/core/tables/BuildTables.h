#pragma once

#include <string_view>

#include "core/BuildThing.h"
#include "core/Wuping.h"
#include "core/tables/Table.h"

namespace Constants {

/// The template of everything that is built in the world.
extern const Table<BuildThing, std::string_view> builds;
/// The item yielded by everything that is made in the hand, tools and rope aside.
extern const Table<BuildThing, Wuping> stayBuildMap;
/// The garments.
extern const Group<BuildThing> clothesBuild;
/// The template of a trap item once it is set down.
extern const Table<Wuping, std::string_view> traps;
/// The build kind of a trap item.
extern const Table<Wuping, BuildThing> trapBuildMap;

}  // namespace Constants
