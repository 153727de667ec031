#include "core/SavedCounts.h"

#include <algorithm>
#include <cstdint>

#include "engine/Math.h"
#include "engine/Strings.h"

std::vector<std::pair<std::string_view, int>> ParseCounts(std::string_view text) {
    std::vector<std::pair<std::string_view, int>> counts;
    for (const std::string_view entry : engine::Split(text, ",")) {
        const std::vector<std::string_view> parts = engine::Split(entry, ":");
        if (parts.size() < 2) continue;
        if (const std::optional<std::int64_t> count = engine::ParseInt64(parts[1])) {
            counts.emplace_back(parts[0], engine::ClampToInt(std::min<std::int64_t>(*count, kMostOfAKind)));
        }
    }
    return counts;
}
