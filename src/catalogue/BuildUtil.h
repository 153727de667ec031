#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/BuildEnity.h"
#include "core/GameEnums.h"
#include "engine/render/Sprite.h"

/// The catalogue: names, descriptions, icons and recipes. Texts are in the language current at the call.
/// Sprites are for the main thread only. One is none where there is no such icon; IconPaths has the paths behind them.
namespace BuildUtil {

// Build kinds. Every one has a row.
std::string GetBuildName(BuildThing thing);
std::string GetBuildMsg(BuildThing thing);
engine::Sprite GetBuildSprite(BuildThing thing);
/// The template that the player places in the world; none for what is made where the player stands.
std::optional<std::string_view> GetPrefabName(BuildThing thing);

// Items (wuping). `None`, `Barrior` and the two mountain quest stones have no row.
std::optional<std::string> GetWupingName(Wuping item);
/// What the player remarks on looking at the item; "" for most.
std::optional<std::string> GetWupingMsg(Wuping item);
engine::Sprite GetWupingSprite(Wuping item);
/// The scale at which the player carries a thing picked up from the ground.
float GetFloorThingScale(Wuping item);

// Vital stats (tineng). The handbook lists them in the order of the enumeration.
std::string GetTinengName(TinengChange stat);
std::string GetTinengInfo(TinengChange stat);
engine::Sprite GetTinengSprite(TinengChange stat);

engine::Sprite GetSceneSprite(int level);
engine::Sprite GetMapSprite(MapThing marker);
/// `role` is an online role number, or -1 for the host's protagonist.
engine::Sprite GetOnlineHeadSprite(int role);
/// The icon of an animal-raid difficulty, 0 to 3.
engine::Sprite GetAnimalAttackSprite(int raidLevel);

/// The recipe, in no menu, by which the torch lights a new campfire.
inline constexpr int kTorchFireId = -1;

/// The recipe of a build-menu id, as it is on the current level. The ids are not `BuildThing` numbers.
std::optional<BuildEnity> GetBuildEnity(int id);
/// Every id that has a recipe, ascending.
std::vector<int> ListBuildIds();

}  // namespace BuildUtil
