#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/PlaceParam.h"

/// Reads the resources that list the objects a level starts with: "kind,scale,x,y,z" on each line.
namespace GameDataFileUtil {

/// The lines of a resource, empty ones too, over its text: a large map has tens of thousands of short lines, which
/// would each take a string of their own.
class PlaceLines {
public:
    explicit PlaceLines(std::string text);

    std::span<const std::string_view> Lines() const { return lines; }

private:
    std::unique_ptr<const std::string> text;  ///< Where `lines` lie, wherever this is moved.
    std::vector<std::string_view> lines;
};

/// The lines of a resource such as "GameData/GameDataPlace1". Throws when it is missing.
PlaceLines ReadPlaceDataFile(std::string_view path);

/// Throws, naming the resource, when not one of the lines is an object: a level whose list was damaged as a whole
/// would otherwise store an empty world at its first visit, for good. Each line that will be skipped, but for blank
/// ones, is named on standard error.
void CheckPlaceLines(std::span<const std::string_view> lines, std::string_view path);

/// The object of the line at this index, without `prefabName`; none for a line that is not five numbers.
std::optional<PlaceParam> ParsePlaceLine(std::string_view line, size_t index);
/// The objects of those lines, without `prefabName`. Each is tagged by its line's index, which saves rely on: a line
/// that is not five numbers is skipped but counted.
std::vector<PlaceParam> ParsePlaceLines(std::span<const std::string_view> lines);

}  // namespace GameDataFileUtil
