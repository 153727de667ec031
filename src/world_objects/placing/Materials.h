#pragma once

#include <optional>

#include "catalogue/BuildEnity.h"
#include "player/inventory/WupingCounts.h"

/// The player's means for building, and the dealings with the bag that every placed thing has.
namespace Materials {

/// Units in the bag and in the camp at which the player stands.
int Count(Wuping kind);
int Total(const WupingCounts& counts);
/// The tool that a recipe needs, or `Fire`.
std::optional<BuildThing> ToolOf(const BuildEnity& recipe);
/// The player owns that tool, or stands at a fire.
bool HasTool(BuildThing tool);

/// Whether the bag has room for that many units; says so when it has not.
bool CheckRoom(int units);
/// Takes them from the bag and the camp and shows the cost, or shows what is missing and takes nothing.
bool Pay(const WupingCounts& cost);
/// Puts them into the bag and shows the gain.
void Give(const WupingCounts& gain);

}  // namespace Materials
