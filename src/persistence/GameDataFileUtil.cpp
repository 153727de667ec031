/*
 * Turns the text of a level's object list into PlaceParam records. ReadPlaceDataFile loads the
 * text into a PlaceLines, whose ForEach hands each line and its index to CheckPlaceLines and
 * ParsePlaceLines. Both judge a line through ParsePlaceLine, so the lines that the check counts as
 * objects are the ones that the parse returns.
 */
#include "persistence/GameDataFileUtil.h"

#include <array>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Strings.h"
#include "engine/assets/AssetFiles.h"

namespace GameDataFileUtil {

// The line "3,1.5,10,0,20" at index 7 gives tag_7 of kind 3 and scale 1.5 at (10, 0, 20). Fields
// after the fifth are not looked at.
std::optional<PlaceParam> ParsePlaceLine(std::string_view line, size_t index) {
    const std::vector<std::string_view> fields = engine::Split(line, ",");
    std::array<float, 5> numbers{};
    if (fields.size() < numbers.size()) return std::nullopt;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<float> number = engine::ParseFloat(fields[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    const auto [kind, scale, x, y, z] = numbers;
    return PlaceParam{.wpTag = fmt::format("tag_{}", index), .wpType = kind, .pos = {x, y, z}, .scale = scale};
}

PlaceLines::PlaceLines(std::string text) : text(std::move(text)) {
    // Kept while the level runs.
    this->text.shrink_to_fit();
}

// What follows the last newline is visited even when empty: "a\nb\n" gives three lines, the last
// one empty at index 2. The views point into the member text, so a visitor must not keep them
// longer than that.
void PlaceLines::ForEach(const std::function<void(std::string_view line, size_t index)>& visit) const {
    std::string_view rest = text;
    size_t index = 0;
    for (size_t end; (end = rest.find('\n')) != rest.npos; rest.remove_prefix(end + 1))
        visit(rest.substr(0, end), index++);
    visit(rest, index);
}

std::vector<std::string_view> PlaceLines::Lines() const {
    return engine::Split(text, "\n");
}

PlaceLines ReadPlaceDataFile(std::string_view path) {
    std::optional<std::string> text = engine::AssetFiles::Read(path);
    if (!text) throw std::runtime_error(fmt::format("The level's object list {} is missing", path));
    return PlaceLines(std::move(*text));
}

void CheckPlaceLines(const PlaceLines& lines, std::string_view path) {
    bool anyObject = false;
    lines.ForEach([&](std::string_view line, size_t index) {
        const bool isObject = ParsePlaceLine(line, index).has_value();
        anyObject |= isObject;
        if (!isObject && !engine::Trim(line).empty()) {
            fmt::print(stderr, "{}:{}: skipped, as it is not five numbers\n", path, index + 1);
        }
    });
    if (!anyObject) throw std::runtime_error(fmt::format("{} lists no object: the file is damaged", path));
}

std::vector<PlaceParam> ParsePlaceLines(const PlaceLines& lines) {
    std::vector<PlaceParam> objects;
    lines.ForEach([&](std::string_view line, size_t index) {
        if (std::optional<PlaceParam> object = ParsePlaceLine(line, index)) objects.push_back(std::move(*object));
    });
    return objects;
}

}  // namespace GameDataFileUtil
