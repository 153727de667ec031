#pragma once

/// The values of `GameData::gameLevel` that have rules of their own.
namespace Level {

inline constexpr int kTraining = 0;
inline constexpr int kJungle = 1;
inline constexpr int kSavanna = 2;
inline constexpr int kBeach = 3;
inline constexpr int kSwamp = 4;
inline constexpr int kMountains = 5;
inline constexpr int kDream = 6;
inline constexpr int kIsland = 7;
inline constexpr int kSnowMountain = 8;
inline constexpr int kSteppe = 9;
inline constexpr int kHomestead = 10;
inline constexpr int kDelta = 11;
inline constexpr int kUnderworld = 12;

/// Both hidden quests of that level were finished, which earns its lasting reward.
bool IsPerfect(int level);

}  // namespace Level
