#pragma once

#include <string_view>

/// What all weapons share in telling animals apart and commenting on a hit.
namespace Hunting {

bool IsPredator(std::string_view tag);
bool IsPrey(std::string_view tag);

void RemarkOnCatch();

}  // namespace Hunting
