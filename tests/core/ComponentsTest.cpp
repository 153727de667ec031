/*
 * Runs the core components and helpers inside a live engine. A test writes small YAML templates
 * into a temporary asset folder, builds objects from them through PrefabUtil, steps the engine by
 * fixed frames and then reads the result. Language, sound switch and time scale are global state,
 * so the fixture puts them back after each test for the sake of the next one.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/Components.h"
#include "core/GameData.h"
#include "core/PrefabUtil.h"
#include "core/SoundUtil.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphics.h"
#include "support/TempFolder.h"

namespace {

class CoreComponents : public testing::Test {
protected:
    void TearDown() override {
        GameData::lang = Language::English;
        GameData::soundOn = 1;
        engine::Time::SetScale(1);
    }

    void Write(const std::string& path, std::string_view yaml) {
        const std::filesystem::path file = assets.Path() / (path + ".yaml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << yaml;
    }

    engine::Ref<engine::Object> Make(const std::string& path, std::string_view yaml) {
        Write(path, yaml);
        return PrefabUtil::ProducePrefab(path);
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) game.Advance(engine::Time::kStep);
    }

    engine::Engine::Options Options() const {
        engine::Engine::Options options;
        options.extraAssetFolders = {assets.Path()};
        options.registerComponents = RegisterCoreComponents;
        return options;
    }

    // Must stay above the engine: Options() reads this folder's path while the engine is being
    // constructed, and the reverse order of destruction ends the engine before the folder.
    TempFolder assets;
    engine::Engine game{Options()};
};

TEST_F(CoreComponents, LabelsFollowALanguageSwitchEvenIfTheyWereHidden) {
    const auto keyed = Make("Keyed", "{Text: {}, LangText: {key: HomeSettings}}");
    const auto spelled = Make("Spelled", "{Text: {}, LangText: {chinese: 鱼, chineseFt: 魚, english: Fish}}");
    EXPECT_EQ(keyed->Get<engine::Text>()->text, "Settings");

    spelled->SetActive(false);
    GameData::lang = Language::ChineseFt;
    Frames(1);
    // No frame runs between this and the checks, so the label has to catch up with the language as
    // it is switched on, not at its next update.
    spelled->SetActive(true);
    EXPECT_EQ(keyed->Get<engine::Text>()->text, "選項設定");
    EXPECT_EQ(spelled->Get<engine::Text>()->text, "魚");
}

TEST_F(CoreComponents, RotateTurnsOnGameTime) {
    const auto top = Make("Top", "Rotate: {}");
    Frames(1);
    const float before = top->Yaw();
    Frames(25);
    engine::Time::SetScale(0);
    Frames(25);
    // The 25 frames at normal scale turn it by 50 degrees, 2 a frame; the 25 frames at scale 0
    // must add nothing.
    EXPECT_NEAR(top->Yaw() - before, 50, 0.01);
}

TEST_F(CoreComponents, SoundsObeyTheSwitchAndSetTheirLoop) {
    const auto source = Make("Fire", "AudioSource: {clip: Audio/World/fire}")->Get<engine::AudioSource>();
    // A missing source has to be tolerated; the call must simply return.
    SoundUtil::Play(nullptr);

    GameData::soundOn = 0;
    SoundUtil::PlayLoop(source);
    // With sound off the call leaves the source wholly alone, its loop flag included.
    EXPECT_FALSE(source->IsPlaying() || source->loop);

    GameData::soundOn = 1;
    SoundUtil::PlayLoop(source);
    EXPECT_TRUE(source->IsPlaying() && source->loop);
    // The same source still has the loop flag from PlayLoop, which Play has to clear.
    SoundUtil::Play(source);
    EXPECT_TRUE(source->IsPlaying() && !source->loop);
    SoundUtil::Stop(source);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(CoreComponents, OneMenuMusicPlaysAcrossScenesUntilItIsDestroyed) {
    Write("Prefab/Home/HomeMusic", "EmptyComponent: {}");
    Write("Scenes/Blank", "children: {}");
    PrefabUtil::CreateHomeMusic();
    // A copy of the reference, which lets the test tell the first music object from a later one
    // and see when it is gone.
    const auto music = GameData::homeMusic;

    engine::Scenes::Load("Blank");
    Frames(1);
    PrefabUtil::CreateHomeMusic();
    EXPECT_TRUE(music && music == GameData::homeMusic);

    PrefabUtil::DestroyHomeMusic();
    // Asked for before a frame has run since the destruction, so the dying object must not be
    // taken for music that still exists.
    PrefabUtil::CreateHomeMusic();
    Frames(1);
    EXPECT_FALSE(music);
    EXPECT_TRUE(GameData::homeMusic);
}

}  // namespace
