#pragma once

#include <vector>

#include "engine/audio/Audio.h"

/// The level's music: tunes in random order with silences between them. Quest tunes turn it down while they play.
class ScenePlayBackSound : public engine::Singleton<ScenePlayBackSound> {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnFrame() override;

    void SetVolumn(float volume);
    /// No quest tune is playing.
    bool CanPlayMusic() const { return playingTime <= 0; }
    void SetPlayingTime(float seconds) { playingTime = seconds; }

    float playingTime = 0;  ///< Seconds left of a quest's tune.

private:
    void CountSound();

    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::AudioClip> audioClips, ggAudioClips;
    bool useQarvMusic = false;  ///< The Chinese Android edition plays `ggAudioClips`.
    int currentClipNum = 0;
    float waitTime = 0;
};
