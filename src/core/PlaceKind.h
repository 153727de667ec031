#pragma once

#include <optional>

/// The kind of a world object: the whole number that names its row in the tables of kinds. Placement lines, save rows
/// and the partner's messages carry it as a float, which becomes a kind where it enters what holds one.
using PlaceKind = int;

/// None unless `carried` is a whole number that a float holds exactly (NaN and the infinities are not).
constexpr std::optional<PlaceKind> KindFromFloat(float carried) {
    constexpr float kLastExact = 1 << 24;  // beyond it a float skips whole numbers
    if (!(carried >= -kLastExact && carried <= kLastExact)) return std::nullopt;
    const auto kind = static_cast<PlaceKind>(carried);
    if (static_cast<float>(kind) != carried) return std::nullopt;
    return kind;
}
