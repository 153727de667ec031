#pragma once

#include <string_view>

/// Animator parameters. Speed is a float, the others are flags.
namespace Anim {

inline constexpr std::string_view Speed = "Speed";
inline constexpr std::string_view DoCai = "DoCai";    ///< Gathering.
inline constexpr std::string_view DoPick = "DoPick";  ///< Carrying.
inline constexpr std::string_view DoSwim = "DoSwim";
inline constexpr std::string_view DoSleep = "DoSleep";
inline constexpr std::string_view DoSit = "DoSit";
inline constexpr std::string_view DoFly = "DoFly";
inline constexpr std::string_view DoDie = "DoDie";
inline constexpr std::string_view DoShoot = "DoShoot";        ///< Aiming.
inline constexpr std::string_view DoShooting = "DoShooting";  ///< Throwing or shooting.
inline constexpr std::string_view DoDrink = "DoDrink";
inline constexpr std::string_view DoIdle = "DoIdle";
inline constexpr std::string_view DoAttack = "DoAttack";
inline constexpr std::string_view DoChuizou = "DoChuizou";  ///< Playing the flute.

}  // namespace Anim
