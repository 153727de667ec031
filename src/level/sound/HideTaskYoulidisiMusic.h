#pragma once

#include <vector>

#include "engine/audio/Audio.h"

/// Plays one tune of the search for Orpheus, and then removes itself. Youlidisi (ylds) is Eurydice.
class HideTaskYoulidisiMusic : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    // The story's tunes silence the level's music. One is not played while another lasts.
    void PlayYldsStart() { PlayStory(yldsStart); }
    void PlayYldsEnd() { PlayStory(yldsEnd); }
    void PlayAolufeiMusic() { PlayStory(aolufeiMusic); }
    void PlayWuyueyuMusic() { PlayStory(wuyueyuMusic); }
    /// One of the flute's tunes. Gives its length in seconds.
    float PlayChibaSound();

    /// After `waitTime` the level's music comes back and the player is removed.
    void EndTheMusic(float waitTime);
    /// After `waitTime` the player is removed; the level's music was never silenced.
    void EndTheMusicWithOutVol(float waitTime);

private:
    void PlayStory(engine::AudioClip clip);
    void Play(engine::AudioClip clip);

    engine::Ref<engine::AudioSource> yldsMusic;
    engine::AudioClip yldsStart, yldsEnd, aolufeiMusic, wuyueyuMusic;
    std::vector<engine::AudioClip> chibaSound;
};
