#pragma once

#include <string_view>

#include "engine/scene/Object.h"

/// Makes objects from templates, and keeps the two that outlive scenes.
namespace PrefabUtil {

/// A new root object at the world's origin, unrotated; the caller places it. Throws for a missing template.
engine::Ref<engine::Object> ProducePrefab(std::string_view path);

/// Starts the menu music, unless it is there already. It plays on across scenes until DestroyHomeMusic.
void CreateHomeMusic();
void DestroyHomeMusic();

/// Creates the advert chooser, once in a run.
void CreatePolyAds();

}  // namespace PrefabUtil
