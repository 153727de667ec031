/*
 * Turns the family's state into text and back. Fields are parted by bars and a member's four
 * numbers by commas; parsing gives a whole save or none.
 */
#include "animals/family/FamilySave.h"

#include <fmt/format.h>

#include "engine/Strings.h"

namespace {

// The order is x, z, food, water, and must match MemberText.
std::optional<FamilySave::Member> ParseMember(std::string_view text) {
    const auto numbers = engine::Split(text, ",");
    if (numbers.size() < 4) return std::nullopt;
    const auto x = engine::ParseFloat(numbers[0]), z = engine::ParseFloat(numbers[1]);
    const auto shiwu = engine::ParseFloat(numbers[2]), water = engine::ParseFloat(numbers[3]);
    if (!x || !z || !shiwu || !water) return std::nullopt;
    return FamilySave::Member{*x, *z, *shiwu, *water};
}

std::string MemberText(const FamilySave::Member& member) {
    using engine::FormatFloat;
    return fmt::format("{},{},{},{}", FormatFloat(member.x), FormatFloat(member.z), FormatFloat(member.shiwu),
                       FormatFloat(member.water));
}

}  // namespace

std::optional<FamilySave> FamilySave::Parse(std::string_view text) {
    const auto fields = engine::Split(text, "|");
    if (fields.size() < 4) return std::nullopt;
    const auto sefra = ParseMember(fields[2]), tovi = ParseMember(fields[3]);
    if (!sefra || !tovi) return std::nullopt;

    // An unknown son value falls back to the mother. The second field is inverted, 0 for sitting:
    // "0|1|..." means that she carries him and is not sitting.
    const Son son = fields[0] == "2" ? Son::Lost : fields[0] == "1" ? Son::WithFather : Son::WithMother;
    return FamilySave{.son = son, .sefraSits = fields[1] == "0", .sefra = *sefra, .tovi = *tovi};
}

std::string FamilySave::ToText() const {
    return fmt::format("{}|{}|{}|{}", static_cast<int>(son), sefraSits ? 0 : 1, MemberText(sefra), MemberText(tovi));
}
