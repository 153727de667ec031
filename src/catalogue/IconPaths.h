#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "core/BuildThing.h"
#include "core/GameEnums.h"
#include "core/Wuping.h"

/// The resource paths of the catalogue's icons. The texts live as long as the program.
namespace IconPaths {

std::optional<std::string_view> Of(Wuping item);
std::string_view Of(BuildThing thing);
std::string_view Of(TinengChange stat);
std::string_view Of(MapThing marker);
std::optional<std::string_view> OfLevel(int level);
std::optional<std::string_view> OfOnlineHead(int role);
std::optional<std::string_view> OfRaidLevel(int raidLevel);

/// Every path that the functions above can give.
std::set<std::string_view> All();

}  // namespace IconPaths
