/*
 * Finds the resource path of an icon without loading any picture. The paths come from the
 * catalogue rows, the level and online-role tables and a few literals here, and BuildUtil's sprite
 * getters load what is found.
 */
#include "catalogue/IconPaths.h"

#include <array>

#include "catalogue/CatalogueRows.h"
#include "core/tables/LevelTables.h"
#include "core/tables/OnlineRoles.h"

namespace IconPaths {
namespace {

constexpr int kHostRole = -1;
constexpr std::string_view kHostHead = "OnlineUI/brn";

// Indexed by raid level, from 0 to 3, so the order must stay.
constexpr std::array<std::string_view, 4> kRaidLevels = {
    "IconUI/animalNo",
    "IconUI/animalEasy",
    "IconUI/animalHard",
    "IconUI/animalDiyu",
};

}  // namespace

std::optional<std::string_view> Of(Wuping item) {
    const ItemRow* row = FindRow(item);
    return row ? std::optional(row->icon) : std::nullopt;
}

std::string_view Of(BuildThing thing) {
    return RowOf(thing).icon;
}

std::string_view Of(TinengChange stat) {
    return RowOf(stat).icon;
}

std::string_view Of(MapThing marker) {
    switch (marker) {
        case MapThing::Home: return "IconUI/homeicon";
        case MapThing::Sea: return "IconUI/seaIcon";
        case MapThing::Lubiao: return "IconUI/lubiaoIcon";
        case MapThing::Fengbiao: return "IconUI/fengbiaoIcon";
        // Water leaves the switch for the return below, which also serves a number outside the
        // enumeration.
        case MapThing::Water: break;
    }
    return "IconUI/drinkInRiverIcon";
}

std::optional<std::string_view> OfLevel(int level) {
    const SceneInfo* scene = Constants::sceneInfoMap.Find(level);
    return scene ? std::optional(scene->icon) : std::nullopt;
}

std::optional<std::string_view> OfOnlineHead(int role) {
    return role == kHostRole ? kHostHead : Constants::OnlineRoleIcon(role);
}

std::optional<std::string_view> OfRaidLevel(int raidLevel) {
    // Both ends are checked before indexing: 3 gives the last path, while -1 and 4 give none.
    if (raidLevel < 0 || raidLevel >= std::ssize(kRaidLevels)) return std::nullopt;
    return kRaidLevels[raidLevel];
}

// Gathers the paths by a list of its own, so a source added to the functions above has to be added
// here too. Icons shared by several rows appear once, as the result is a set.
std::set<std::string_view> All() {
    std::set<std::string_view> paths = {kHostHead};
    paths.insert(kRaidLevels.begin(), kRaidLevels.end());
    paths.insert(Constants::onlineRoleHeadIcon.begin(), Constants::onlineRoleHeadIcon.end());
    for (const ItemRow& row : ItemRows()) paths.insert(row.icon);
    for (const BuildRow& row : BuildRows()) paths.insert(row.icon);
    for (const TinengRow& row : TinengRows()) paths.insert(row.icon);
    for (const MapThing marker : engine::EnumValues<MapThing>()) paths.insert(Of(marker));
    for (const auto& [level, scene] : Constants::sceneInfoMap) paths.insert(scene.icon);
    return paths;
}

}  // namespace IconPaths
