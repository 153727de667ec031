/*
 * Writes a longer map by repeating the parsed place lines, each copy shifted 180 further along z.
 * With ten copies the last is moved by 9 * 180 = 1620.
 */
#include "bench/LargeMap.h"

#include <fstream>

#include <fmt/format.h>

#include "persistence/GameDataFileUtil.h"

namespace bench {

void WriteLargeMap(const std::filesystem::path& assets, int times) {
    constexpr std::string_view kResource = "GameData/GameDataPlace1";
    /// A little more than the Jungle's depth with the forest behind its walls.
    constexpr float kSpacing = 180;
    const std::vector<PlaceParam> objects =
        GameDataFileUtil::ParsePlaceLines(GameDataFileUtil::ReadPlaceDataFile(kResource));

    const std::filesystem::path file = (assets / kResource).replace_extension(".txt");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream lines(file);
    for (int copy = 0; copy < times; ++copy) {
        for (const PlaceParam& object : objects) {
            lines << fmt::format("{},{},{},{},{}\n", object.wpType, object.scale, object.pos.x, object.pos.y,
                                 object.pos.z + kSpacing * static_cast<float>(copy));
        }
    }
    // A stream keeps its failed state, so this one check also catches a file that did not open or
    // an earlier line that was not written.
    if (!lines.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bench
