#pragma once

#include <filesystem>

namespace bench {

/// Writes, into an asset folder, a level 1 that is the shipped one and so many more copies of it side by side. The
/// shipped lines come first, so a walk in it meets the same things under the same tags.
void WriteLargeMap(const std::filesystem::path& assets, int times);

}  // namespace bench
