#pragma once

#include <optional>
#include <string_view>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "core/GameData.h"
#include "core/Layers.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "level/PlaceManager.h"
#include "level/entry/GameBeforeEnity.h"
#include "support/TempFolder.h"
#include "world_objects/BaseWupi.h"

/// The whole game in this process, on a fresh data folder, with tests/fixtures/clearing as the map of level 1 (see
/// docs/testing.md). A test fails if an engine error is left unclaimed.
class LevelTest : public testing::Test {
protected:
    LevelTest() { engine::Random::Seed(1); }
    ~LevelTest() override {
        game.reset();
        OnlineConstants::OnlineType = OnlineConstants::kOffline;
        EXPECT_EQ(engine::Errors::Count(), 0) << engine::Errors::Last();
        engine::Errors::Clear();
    }

    /// Starts the game, with no scene, unless it runs. Preferences and rows can be arranged from then on.
    void Launch() {
        if (game) return;
        Application::Options options;
        options.dataFolder = data.Path();
        options.extraAssetFolders = {assets.Path(), "tests/fixtures/clearing"};
        options.firstScene.clear();
        options.screen = screen;
        game.emplace(options);
    }

    /// Enters the level from its last save and plays until it is all shown. The curtain is lifted early.
    void EnterLevel(int level = 1) {
        Launch();
        GameData::gameLevel = level;
        engine::Time::SetScale(1);
        engine::Scenes::Load(level == 0 ? "TrainPlay" : "GamePlayNew");
        Frames(2);
        for (int frame = 0; frame < 100 && level > 0 && PlaceManager::instance->IsStreaming(); ++frame) Frames();
        if (GameBeforeEnity::instance) GameBeforeEnity::instance->EndMengban();
    }

    /// Quits without saving, starts again on the same data folder, and enters the same level.
    void Restart() {
        game.reset();
        EnterLevel(GameData::gameLevel);
    }

    /// Frames of one fixed step each.
    void Frames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            game->Engine().Advance(engine::Time::kStep);
            if (PlaceManager::instance) PlaceManager::instance->WaitForSave();
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / engine::Time::kStep))); }

    /// Saves, without the pause board and its conditions.
    void Save() {
        PlaceManager::instance->SaveChangeDataObj();
        Frames(2);
    }

    /// The world object that is shown for a tag such as "tag_0", taken or not.
    static engine::Ref<BaseWupi> Wupi(std::string_view tag) {
        for (const engine::Ref<engine::Object> root : engine::Scenes::Roots()) {
            const auto object = root->Get<BaseWupi>();
            if (object && object->isShow && object->nameTag == tag) return object;
        }
        return {};
    }

    /// The in-world button that a press on the screen where this one is drawn reaches, if any.
    static const engine::Object* PressedAt(const engine::Object& button) {
        const engine::Camera& camera = *engine::Camera::Main();
        const auto hit =
            engine::Physics::Raycast(camera.ScreenToRay(camera.WorldToScreen(button.Position())), 50, Layers::Button);
        return hit ? &hit->collider->Owner() : nullptr;
    }

    /// The last engine error, which then no longer fails the test.
    static std::string TakeError() {
        const std::string error = engine::Errors::Last();
        engine::Errors::Clear();
        return error;
    }

    TempFolder data;
    TempFolder assets;             ///< Searched first, for a test's own map or templates.
    engine::ScreenOptions screen;  ///< From the next launch on.
    std::optional<Application> game;
};
