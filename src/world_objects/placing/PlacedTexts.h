#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/WupingCounts.h"
#include "engine/Math.h"

/// The text forms that several placed things use in saves and in commands to the partner.
namespace PlacedTexts {

/// "FireWood:3,BigLeaf:0"
std::string FormatCounts(const WupingCounts& counts);
/// Skips entries with an unknown kind, or without a count from `least` up. A repeated kind adds up.
WupingCounts ParseCounts(std::string_view text, int least);

/// "PutDown|1.5,-20": a verb, and a place's x and z.
std::string FormatMove(std::string_view verb, engine::Vec3 pos);
std::optional<engine::Vec3> ParseMove(std::string_view command);

}  // namespace PlacedTexts
