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

TEST_F(AudioTest, EveryShippedClipHasALength) {
    for (const std::string& path : engine::AssetFiles::List("Audio", ".ogg")) {
        EXPECT_GT(engine::AudioClip::Load(path).Length(), 0.01f) << path;
    }
}

}  // namespace
