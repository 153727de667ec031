#pragma once

#include <optional>

#include "catalogue/BuildEnity.h"
#include "core/WupingCounts.h"

/// The player's means for building.
namespace Materials {

/// Units in the bag and in the camp at which the player stands.
int Count(Wuping kind);
/// The tool that a recipe needs, or `Fire`.
std::optional<BuildThing> ToolOf(const BuildEnity& recipe);
/// The player owns that tool, or stands at a fire.
bool HasTool(BuildThing tool);

/// Takes them from the bag and the camp and shows the cost, or shows what is missing and takes nothing.
bool Pay(const WupingCounts& cost);

}  // namespace Materials
