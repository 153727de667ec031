#include "persistence/GameDataFileUtil.h"

#include <array>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Strings.h"
#include "engine/assets/AssetFiles.h"

namespace GameDataFileUtil {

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

PlaceLines::PlaceLines(std::string text)
    : text(std::make_unique<const std::string>(std::move(text))), lines(engine::Split(*this->text, "\n")) {
    // Kept while the level runs: tens of thousands of lines, for which doubling leaves room for up to as many again.
    lines.shrink_to_fit();
}

PlaceLines ReadPlaceDataFile(std::string_view path) {
    std::optional<std::string> text = engine::AssetFiles::Read(path);
    if (!text) throw std::runtime_error(fmt::format("The level's object list {} is missing", path));
    return PlaceLines(std::move(*text));
}

void CheckPlaceLines(std::span<const std::string_view> lines, std::string_view path) {
    bool anyObject = false;
    for (size_t index = 0; index < lines.size(); ++index) {
        const bool isObject = ParsePlaceLine(lines[index], index).has_value();
        anyObject |= isObject;
        if (!isObject && !engine::Trim(lines[index]).empty()) {
            fmt::print(stderr, "{}:{}: skipped, as it is not five numbers\n", path, index + 1);
        }
    }
    if (!anyObject) throw std::runtime_error(fmt::format("{} lists no object: the file is damaged", path));
}

std::vector<PlaceParam> ParsePlaceLines(std::span<const std::string_view> lines) {
    std::vector<PlaceParam> objects;
    for (size_t index = 0; index < lines.size(); ++index) {
        if (std::optional<PlaceParam> object = ParsePlaceLine(lines[index], index))
            objects.push_back(std::move(*object));
    }
    return objects;
}

}  // namespace GameDataFileUtil
