/*
 * Measures how long an AudioSource says it is playing against its clip's length, by advancing the
 * game and then reading IsPlaying. Looping, deactivation and a slow frame before the start are
 * covered too, and the last test loads each .ogg listed under Audio.
 */
#include "engine/assets/AssetFiles.h"
#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, WithoutADeviceAClipStillPlaysForItsLength) {
    const auto source =
        Make("AudioSource: {clip: Audio/Music/gameOver, playOnEnable: true}")->Get<engine::AudioSource>();
    Seconds(source->clip.Length() - 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->loop = true;
    Seconds(source->clip.Length() * 2);
    EXPECT_TRUE(source->IsPlaying());
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, TheFrameBeforeAClipBeganDoesNotCountTowardsIt) {
    const auto source = Make("AudioSource: {clip: Audio/Interface/buttonTap}")->Get<engine::AudioSource>();
    source->Play();
    // One frame longer than the whole clip passes after Play, yet the source must still be
    // playing, because the time in that frame went by before the clip began.
    game.Advance(source->clip.Length() + 0.01f);
    EXPECT_TRUE(source->IsPlaying()) << "a click after a slow frame would never reach the mixer";
    Seconds(source->clip.Length() + 0.02f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopEndsWithAnObjectThatIsSwitchedOffAsItWakes) {
    struct Shy : engine::Component {
        void OnCreate() override {
            Get<engine::AudioSource>()->Play();
            Owner().SetActive(false);
        }
    };
    // The object stays inactive while it is put together, so OnCreate waits for SetActive(true).
    // Shy then starts the loop and switches its owner off in the middle of that very activation.
    const auto object = Make("active: false");
    object->Add<Shy>();
    const auto source = object->Add<engine::AudioSource>();
    source->clip = engine::AudioClip::Load("Audio/Music/gameOver");
    source->loop = true;
    object->SetActive(true);
    Frames();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, EveryShippedClipHasALength) {
    for (const std::string& path : engine::AssetFiles::List("Audio", ".ogg")) {
        EXPECT_GT(engine::AudioClip::Load(path).Length(), 0.01f) << path;
    }
}

}  // namespace
