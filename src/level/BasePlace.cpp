/*
 * Serves a level's definition from the tables it was built with and adds what the map's resources
 * hold. The object lines and the bird paths are read on first use and then kept, so later calls
 * return the same data. A read that throws leaves the cache empty, and the next call tries again.
 */
#include "level/BasePlace.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/Strings.h"
#include "engine/assets/AssetFiles.h"
#include "persistence/GameDataFileUtil.h"

namespace {

std::optional<std::pair<float, BirdPath>> ParseBirdPath(std::string_view line) {
    std::vector<float> numbers;
    for (const std::string_view field : engine::Split(line, ",")) {
        const std::optional<float> number = engine::ParseFloat(field);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }

    BirdPath path;
    // The path's number and three coordinates for each perch: four perches make 13 fields. One
    // more or fewer rejects the line.
    if (numbers.size() != 1 + 3 * path.size()) return std::nullopt;
    auto next = numbers.begin() + 1;
    for (engine::Vec3& perch : path) {
        perch = {next[0], next[1], next[2]};
        next += 3;
    }
    return std::pair(numbers.front(), path);
}

/// Adds the paths of a resource, if there is one, under the numbers that are still free.
BirdPaths WithPathsOf(const std::string& resource, BirdPaths paths) {
    const std::string text = engine::AssetFiles::Read(resource).value_or("");
    for (const std::string_view line : engine::Split(text, "\n")) {
        if (engine::Trim(line).empty()) continue;
        const auto path = ParseBirdPath(line);
        if (!path) throw std::runtime_error(fmt::format("{}: not a bird path: {}", resource, line));
        // An insert does not overwrite, so a path from the level's own tables wins over one with
        // the same number in the resource.
        paths.insert(*path);
    }
    return paths;
}

}  // namespace

BasePlace::BasePlace(int level, PlaceTables tables) : level(level), tables(std::move(tables)) {}

const GameDataFileUtil::PlaceLines& BasePlace::ListNewObjDatas() const {
    if (newObjDatas) return *newObjDatas;
    const std::string resource = fmt::format("GameData/GameDataPlace{}", level);
    GameDataFileUtil::PlaceLines read = GameDataFileUtil::ReadPlaceDataFile(resource);
    // Checked before it is kept, so lines that fail the check are never handed out.
    GameDataFileUtil::CheckPlaceLines(read, resource);
    return newObjDatas.emplace(std::move(read));
}

const BirdPaths& BasePlace::ListBirdPoints() const {
    if (!birdPoints) birdPoints = WithPathsOf(fmt::format("GameData/BirdPathsPlace{}", level), tables.birdPoints);
    return *birdPoints;
}
