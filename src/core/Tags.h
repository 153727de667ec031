#pragma once

#include <string_view>

/// The tags by which contacts tell objects apart.
namespace Tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Tree = "Tree";
inline constexpr std::string_view Frog = "Frog";            ///< Small prey such as frogs and crabs.
inline constexpr std::string_view Wolf = "Wolf";            ///< Predators.
inline constexpr std::string_view Tuzi = "Tuzi";            ///< Hares and the like.
inline constexpr std::string_view Sijiaoshe = "Sijiaoshe";  ///< Small crawling animals.
inline constexpr std::string_view Bird = "Bird";
inline constexpr std::string_view Fish = "Fish";
inline constexpr std::string_view DaEyu = "DaEyu";  ///< Crocodiles and other large predators.
inline constexpr std::string_view Yeya = "Yeya";    ///< Wild ducks.
inline constexpr std::string_view Snake = "Snake";
inline constexpr std::string_view Floor = "Floor";          ///< Things that can be carried and set down.
inline constexpr std::string_view DropThing = "DropThing";  ///< Items lying on the ground.
inline constexpr std::string_view ThrowStone = "ThrowStone";
inline constexpr std::string_view ThrowZuzi = "ThrowZuzi";  ///< A thrown bamboo fork.
inline constexpr std::string_view ThrowArrow = "ThrowArrow";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view HurtGrass = "HurtGrass";                ///< Harmful plants.
inline constexpr std::string_view Fishing = "Fishing";                    ///< Fishing spots.
inline constexpr std::string_view TaskObj = "TaskObj";                    ///< Quest objects.
inline constexpr std::string_view PlayerSefra = "PlayerSefra";            ///< The wife.
inline constexpr std::string_view PlayerTovi = "PlayerTovi";              ///< The son.
inline constexpr std::string_view PlayerSefraFalse = "PlayerSefraFalse";  ///< The wife's decoy.

}  // namespace Tags
