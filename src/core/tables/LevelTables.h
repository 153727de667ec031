#pragma once

#include <array>
#include <string_view>

#include "core/GameEnums.h"
#include "core/Phrase.h"
#include "core/tables/Table.h"

struct SceneInfo {
    std::string_view icon;
    Phrase name, story;
};

/// The size of a map picture in interface units, and the world coordinates of its edges.
struct MapExtent {
    float width = 0, height = 0;
    float left = 0, right = 0;  ///< World x.
    float top = 0, bottom = 0;  ///< World z.
};

// These tables are keyed by level number, 1 to 12. The training level, 0, has no rows.
namespace Constants {

/// The playable levels, in the order in which they are listed: 1, 3, 2, 4 and on.
extern const Table<int, SceneInfo> sceneInfoMap;
/// The picture of the level's map (ditu).
extern const Table<int, std::string_view> sceneDituMap;
extern const Table<int, MapExtent> sceneDituWHMap;
/// The price in golden carrots.
extern const Table<int, int> sceneBuyMap;
/// The levels whose main task must be done first.
extern const Table<int, SmallList<int, 2>> sceneNeedFinishMap;
/// The days that the main task asks the player to survive.
extern const Table<int, int> sceneMainTaskDayMap;
/// The hidden quest lines, in the order in which they are shown.
extern const Table<int, std::array<HideTask, 2>> sceneHideTaskMap;
/// The lasting reward (jiangli) for a perfect level.
extern const Table<int, Phrase> scenePerfectJiangliMap;
/// The levels in which the wife and the son come along.
extern const Group<int> familyScene;

}  // namespace Constants
