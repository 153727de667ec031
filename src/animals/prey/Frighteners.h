#pragma once

#include <array>

#include "core/Tags.h"

/// The tags of the bodies that prey runs from.
namespace Frighteners {

inline constexpr std::array kPlayer{Tags::Player};
inline constexpr std::array kBigHunters{Tags::Player, Tags::Wolf, Tags::DaEyu};
inline constexpr std::array kHunters{Tags::Player, Tags::Wolf, Tags::DaEyu, Tags::Snake};
inline constexpr std::array kHuntersAndWife{Tags::Player, Tags::Wolf, Tags::DaEyu, Tags::Snake, Tags::PlayerSefra};

}  // namespace Frighteners
