/*
 * Builds a level from its YAML description and writes the placements, the bird paths and an SVG
 * picture into an asset folder. The MapBuilder constructor carries out all the rules, so a rule
 * that fails ends the program before a file is written.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "core/Constants.h"
#include "maps/MapPicture.h"

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    // An empty file sets the string stream's fail bit, but `str` still gives the empty text.
    return (std::ostringstream() << stream.rdbuf()).str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Without the flush, a full disk might show only when the stream is destroyed, where the
    // failure would go unnoticed.
    if (!(std::ofstream(file) << text).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: velunder-maps DESCRIPTION.yaml ASSET_FOLDER");
    const engine::Node description = engine::Node::Parse(ReadFile(argv[1]), argv[1]);
    const MapBuilder map(description);
    const std::filesystem::path assets = argv[2];
    WriteFile(assets / fmt::format("GameData/GameDataPlace{}.txt", map.Level()), map.PlacementText());
    WriteFile(assets / fmt::format("GameData/BirdPathsPlace{}.txt", map.Level()), map.BirdPathText());
    WriteFile(assets / fmt::format("{}.svg", Constants::sceneDituMap.at(map.Level())),
              DrawMapPicture(map, description["picture"]));
    fmt::print("level {}: {} objects\n", map.Level(), map.Objects().size());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "velunder-maps: {}\n", error.what());
    return 1;
}
