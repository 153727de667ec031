#pragma once

#include <optional>
#include <string_view>

#include "core/WupingCounts.h"

/// The numbers of camp raids. A raid level is 1 (easy) to 3 (hell).
namespace RaidRules {

inline constexpr int kHardestLevel = 3;

/// How much raiders want each kind of item or carcass. They steal nothing else.
const WupingCounts& WupingScoreMap();

/// The size of the pack that a level keeps when it is entered on this day.
int PackSize(int raidLevel, int day);
/// The home template of one raider; none for a level without raids.
std::optional<std::string_view> DrawRaiderHome(int level);
/// How many raiders a camp's score draws, however small the pack.
int RaidersFor(int campScore, float health, int level);
int DaysUntilNextRaid(int raidLevel, int raiders);

/// The template of what a predator drops when it is driven off, if anything. `raidLevel` is 0 unless it is a raider.
std::optional<std::string_view> DrawDropping(int raidLevel);

/// The highest raid level that the player may choose: one more than he has, a month after he last chose.
int HighestChoice(int raidLevel, int daysSinceChoice);

}  // namespace RaidRules
