/*
 * Turns material counts and positions into short text and back again. The parsers put up with
 * malformed text: a bad count entry is dropped while the rest is kept, but a bad move yields no
 * position at all.
 */
#include "world_objects/placing/PlacedTexts.h"

#include <fmt/format.h>

#include "engine/Strings.h"

namespace {

// Far beyond any real count, and low enough that no total overflows.
constexpr int kMostUnits = 1'000'000;

}  // namespace

std::string PlacedTexts::FormatCounts(const WupingCounts& counts) {
    std::string text;
    for (const auto& [kind, num] : counts) {
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", engine::NameOf(kind), num);
    }
    return text;
}

WupingCounts PlacedTexts::ParseCounts(std::string_view text, int least) {
    WupingCounts counts;
    for (const std::string_view entry : engine::Split(text, ",")) {
        const auto parts = engine::Split(entry, ":");
        if (parts.size() < 2) continue;
        const auto kind = engine::ParseEnum<Wuping>(parts[0]);
        const auto num = engine::ParseInt(parts[1]);
        if (!kind || !num || *num < least || *num > kMostUnits) continue;
        // Both operands are at most kMostUnits, so the sum stays within 2,000,000 before it is
        // capped. With least at 1, "FireWood:3,FireWood:4,BigLeaf:0" gives FireWood 7 and no
        // BigLeaf.
        counts[*kind] = std::min(counts[*kind] + *num, kMostUnits);
    }
    return counts;
}

std::string PlacedTexts::FormatMove(std::string_view verb, engine::Vec3 pos) {
    return fmt::format("{}|{},{}", verb, engine::FormatFloat(pos.x), engine::FormatFloat(pos.z));
}

std::optional<engine::Vec3> PlacedTexts::ParseMove(std::string_view command) {
    const auto halves = engine::Split(command, "|");
    if (halves.size() < 2) return std::nullopt;
    const auto numbers = engine::Split(halves[1], ",");
    if (numbers.size() < 2) return std::nullopt;
    const auto x = engine::ParseFloat(numbers[0]), z = engine::ParseFloat(numbers[1]);
    if (!x || !z) return std::nullopt;
    // The height is not in the text, so y comes back as 0; the verb in halves[0] is not looked at
    // here.
    return engine::Vec3(*x, 0, *z);
}
