#pragma once

/// Normal movement speeds, in world units per second.
namespace Speed {

inline constexpr float PeopleSefraSpeed = 2.2f;  ///< The wife.
inline constexpr float PeopleSpeedMax = 2.05f;   ///< The player, rested.
inline constexpr float PeopleSpeed = 1.85f;
inline constexpr float PeopleSpeedMin = 1.45f;          ///< The player, exhausted.
inline constexpr float PeopleSpeedSlow = 1.05f;         ///< Wading, or aiming on land.
inline constexpr float PeopleSpeedVerySlow = 0.55f;     ///< Aiming in water.
inline constexpr float PeopleSpeedSlowAdd = 1.25f;      ///< PeopleSpeedSlow with the WaterFast upgrade.
inline constexpr float PeopleSpeedVerySlowAdd = 0.65f;  ///< PeopleSpeedVerySlow with the WaterFast upgrade.
inline constexpr float BirdSpeed = 8;
inline constexpr float FrogSpeed = 1.5f;
inline constexpr float TuziSpeed = 2.2f;       ///< Hare.
inline constexpr float SijiaosheSpeed = 1.4f;  ///< Skink.
inline constexpr float wolfSpeed = 1;          ///< Hyena and bamboo monster.
inline constexpr float FishSpeed = 1.4f;
inline constexpr float StoneSpeed = 4;       ///< Everything thrown or shot.
inline constexpr float PangxieSpeed = 1.1f;  ///< Crab.
inline constexpr float YezixieSpeed = 1.3f;  ///< Coconut crab.
inline constexpr float DaeyuSpeed = 0.9f;    ///< Crocodile and most other predators.
inline constexpr float YeyaSpeed = 0.5f;     ///< Wild duck.
inline constexpr float XieziSpeed = 0.8f;    ///< Scorpion, wolf, ratel and tarantula.

}  // namespace Speed
