/*
 * Turns the paths of IconPaths into sprites, each looked up at its first request and then served
 * from one cache that all the getters share.
 */
#include <unordered_map>

#include "catalogue/BuildUtil.h"
#include "catalogue/IconPaths.h"

namespace BuildUtil {
namespace {

/// A missing picture is remembered too, so that it is looked for only once.
engine::Sprite Load(std::optional<std::string_view> path) {
    // The keys view the path texts without copying them, which works because those texts live as
    // long as the program.
    static std::unordered_map<std::string_view, engine::Sprite> loaded;
    if (!path) return {};
    // A new path first gets an empty sprite; if there is no picture, that entry stays and later
    // calls return it.
    const auto [entry, isNew] = loaded.try_emplace(*path);
    if (isNew && engine::Sprite::Exists(*path)) entry->second = engine::Sprite::Load(*path);
    return entry->second;
}

}  // namespace

engine::Sprite GetBuildSprite(BuildThing thing) {
    return Load(IconPaths::Of(thing));
}

engine::Sprite GetWupingSprite(Wuping item) {
    return Load(IconPaths::Of(item));
}

engine::Sprite GetTinengSprite(TinengChange stat) {
    return Load(IconPaths::Of(stat));
}

engine::Sprite GetSceneSprite(int level) {
    return Load(IconPaths::OfLevel(level));
}

engine::Sprite GetMapSprite(MapThing marker) {
    return Load(IconPaths::Of(marker));
}

engine::Sprite GetOnlineHeadSprite(int role) {
    return Load(IconPaths::OfOnlineHead(role));
}

engine::Sprite GetAnimalAttackSprite(int raidLevel) {
    return Load(IconPaths::OfRaidLevel(raidLevel));
}

}  // namespace BuildUtil
