/*
 * Reads "name:count" lists into pairs, skipping entries without a colon or a whole number.
 * ParseCount saturates oversized numbers instead of rejecting them, and ParseCounts then applies
 * the cap.
 */
#include "core/SavedCounts.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Math.h"
#include "engine/Strings.h"

namespace {

/// A whole number, held at the nearest end of an int64 where it has more digits than fit.
std::optional<std::int64_t> ParseCount(std::string_view text) {
    if (const std::optional<std::int64_t> count = engine::ParseInt64(text)) return count;
    std::string_view digits = engine::Trim(text);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    // all_of accepts an empty range, so a lone "-" needs the separate empty check.
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace

std::vector<std::pair<std::string_view, int>> ParseCounts(std::string_view text) {
    std::vector<std::pair<std::string_view, int>> counts;
    for (const std::string_view entry : engine::Split(text, ",")) {
        const std::vector<std::string_view> parts = engine::Split(entry, ":");
        if (parts.size() < 2) continue;
        if (const std::optional<std::int64_t> count = ParseCount(parts[1])) {
            // The cap comes first: "Shiban:99999999999999999999" becomes the int64 maximum, then
            // 999999. Only a large negative is left for ClampToInt to limit.
            counts.emplace_back(parts[0], engine::ClampToInt(std::min<std::int64_t>(*count, kMostOfAKind)));
        }
    }
    return counts;
}
