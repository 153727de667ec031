/*
 * Builds objects from templates and keeps the menu music and the advert chooser across scene
 * loads. GameData guards against second copies, with a reference for the music and a flag for the
 * chooser.
 */
#include "core/PrefabUtil.h"

#include "core/GameData.h"
#include "engine/scene/Scenes.h"

namespace PrefabUtil {
namespace {

engine::Ref<engine::Object> ProduceLasting(std::string_view path) {
    const auto object = ProducePrefab(path);
    engine::Scenes::KeepAcrossLoads(*object);
    return object;
}

}  // namespace

engine::Ref<engine::Object> ProducePrefab(std::string_view path) {
    const auto object = engine::InstantiateAt(path, engine::Vec3(0));
    object->SetRotation(0);
    object->SetYaw(0);
    return object;
}

void CreateHomeMusic() {
    if (!GameData::homeMusic) GameData::homeMusic = ProduceLasting("Prefab/Home/HomeMusic");
}

void DestroyHomeMusic() {
    if (GameData::homeMusic) GameData::homeMusic->Destroy();
    GameData::homeMusic = nullptr;
}

void CreatePolyAds() {
    if (GameData::extraAdsInit) return;
    ProduceLasting("Prefab/Home/PolyAdsManager");
    // Set after creation, so a throw for a missing template leaves a later call free to retry.
    GameData::extraAdsInit = true;
}

}  // namespace PrefabUtil
