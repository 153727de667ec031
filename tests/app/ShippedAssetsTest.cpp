/*
 * Checks in a bare Application, with no first scene, that the shipped templates and scenes can be
 * loaded.
 */
#include <gtest/gtest.h>

#include "app/Application.h"
#include "engine/scene/Scenes.h"
#include "support/TempFolder.h"

namespace {

TEST(ShippedAssets, EveryTemplateAndSceneLoads) {
    const TempFolder data;
    Application game({.dataFolder = data.Path(), .firstScene = ""});
    for (const char* folder : {"Prefab", "Scenes"}) {
        for (const std::string& path : engine::ListTemplates(folder)) {
            if (path.starts_with("Prefab/Base/")) continue;
            // An exception becomes a failure that names its path, so one broken template doesn't
            // keep the rest from being checked.
            try {
                engine::CheckTemplate(path);
            } catch (const std::exception& error) {
                ADD_FAILURE() << path << ": " << error.what();
            }
            game.Engine().Advance(0);
        }
    }
}

}  // namespace
