#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string_view name;
    int rank;
    std::vector<std::string_view> folders;
};

// The layers of src/, bottom to top, as docs/architecture.md draws them and the targets of CMakeLists.txt link them. A
// file may include its own layer and those of a lower rank; two layers of one rank know nothing of each other.
const Layer kLayers[] = {
    {"engine", 0, {"engine"}},
    {"core", 1, {"core"}},
    {"catalogue", 2, {"catalogue"}},
    {"persistence", 2, {"persistence"}},
    {"account", 3, {"account"}},
    {"hooks", 4, {"hud", "progress"}},
    {"world", 5, {"level", "levels", "player", "world_objects", "animals", "online"}},
    {"tasks", 6, {"tasks"}},
    {"quests", 7, {"quests"}},
    {"screens", 8, {"ui"}},
    {"app", 9, {"app"}},
};

const Layer* LayerOf(std::string_view folder) {
    const auto found = std::ranges::find_if(
        kLayers, [&](const Layer& layer) { return std::ranges::find(layer.folders, folder) != layer.folders.end(); });
    return found != std::end(kLayers) ? found : nullptr;
}

/// Each include under `src` that reaches a layer its file may not include, and each folder that is in no layer, as
/// "file:line: what" with the file relative to `src`. Sorted.
std::vector<std::string> LayerFaults(const fs::path& src) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path relative = fs::relative(entry.path(), src);
        const std::string folder = relative.begin()->string();
        if (entry.is_directory() && relative == folder && !LayerOf(folder))
            faults.push_back(folder + ": a folder in no layer");
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const Layer* own = LayerOf(folder);
        if (!own) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch include;
            if (!std::regex_search(line, include, kInclude)) continue;
            const Layer* target = LayerOf(include[1].str());
            if (!target || target == own || target->rank < own->rank) continue;
            faults.push_back(
                fmt::format("{}:{}: {} includes {}", relative.generic_string(), number, own->name, target->name));
        }
    }
    std::ranges::sort(faults);
    return faults;
}

TEST(LayeringTest, NoFileIncludesALayerAboveItsOwn) {
    EXPECT_THAT(LayerFaults("src"), testing::IsEmpty());
}

TEST(LayeringTest, AnIncludeUpwardsOrSidewaysAndAFolderInNoLayerAreFound) {
    const TempFolder src;
    src.Write("level/Place.cpp",
              "#include \"level/Place.h\"\n"
              "#include <vector>\n"
              "#include \"Local.h\"\n"
              "#include \"core/GameData.h\"\n"
              "#include \"hud/LookTextManager.h\"\n"
              "#include \"player/PeoplePlayer.h\"\n"
              "// #include \"ui/hud/UIManager.h\"\n"
              "#include \"ui/hud/UIManager.h\"\n");
    src.Write("hud/Hook.h", "#pragma once\n  #  include \"tasks/TaskManager.h\"\n");
    src.Write("catalogue/Recipes.cpp", "#include \"persistence/PrefsUtil.h\"\n#include \"core/Wuping.h\"\n");
    src.Write("ui/Screen.cpp", "#include \"quests/HideTaskManager.h\"\n#include \"level/PlaceManager.h\"\n");
    src.Write("newfolder/Thing.cpp", "#include \"app/Application.h\"\n");

    EXPECT_THAT(LayerFaults(src.Path()),
                testing::ElementsAre("catalogue/Recipes.cpp:1: catalogue includes persistence",
                                     "hud/Hook.h:2: hooks includes tasks", "level/Place.cpp:8: world includes screens",
                                     "newfolder: a folder in no layer"));
}

}  // namespace
