#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/PlaceParam.h"

/// Reads the resources that list the objects a level starts with: "kind,scale,x,y,z" on each line.
namespace GameDataFileUtil {

/// The lines of a resource, empty ones too, kept as its text alone: a large map has tens of thousands of short lines,
/// which would each take a string of their own, and a list of where they lie would take two thirds as much again.
class PlaceLines {
public:
    explicit PlaceLines(std::string text);

    /// Each line in order, with its index, without the newline that ends it.
    void ForEach(const std::function<void(std::string_view line, size_t index)>& visit) const;
    /// All of them at once, over the text, for a caller that needs them only for a while.
    std::vector<std::string_view> Lines() const;

private:
    std::string text;
};

/// The lines of a resource such as "GameData/GameDataPlace1". Throws when it is missing.
PlaceLines ReadPlaceDataFile(std::string_view path);

/// Throws, naming the resource, when not one of the lines is an object: a level whose list was damaged as a whole
/// would otherwise store an empty world at its first visit, for good. Each line that will be skipped, but for blank
/// ones, is named on standard error.
void CheckPlaceLines(const PlaceLines& lines, std::string_view path);

/// The object of the line at this index, without `prefabName`; none for a line that is not five numbers.
std::optional<PlaceParam> ParsePlaceLine(std::string_view line, size_t index);
/// The objects of those lines, without `prefabName`. Each is tagged by its line's index, which saves rely on: a line
/// that is not five numbers is skipped but counted.
std::vector<PlaceParam> ParsePlaceLines(const PlaceLines& lines);

}  // namespace GameDataFileUtil
