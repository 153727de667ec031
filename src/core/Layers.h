#pragma once

#include <string_view>

/// The physics layers by which taps choose what they can hit.
namespace Layers {

inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view Tree = "Tree";
inline constexpr std::string_view Button = "Button";
inline constexpr std::string_view Frog = "Frog";
inline constexpr std::string_view Floor = "Floor";
inline constexpr std::string_view DropThing = "DropThing";
inline constexpr std::string_view ThrowStone = "ThrowStone";
inline constexpr std::string_view NPC = "NPC";
inline constexpr std::string_view OnlineNPC = "OnlineNPC";

}  // namespace Layers
