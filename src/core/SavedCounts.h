#pragma once

#include <string_view>
#include <utility>
#include <vector>

/// Far more of one kind than any bag or tool holds, and a few thousand kinds of it still add up within an int.
inline constexpr int kMostOfAKind = 999'999;

/// The entries of a saved text such as "Shiban:2,BigLeaf:1", in their order, without those that are malformed. A
/// crafted count is held at kMostOfAKind, so that adding to it cannot wrap round. The names are views into `text`.
std::vector<std::pair<std::string_view, int>> ParseCounts(std::string_view text);
