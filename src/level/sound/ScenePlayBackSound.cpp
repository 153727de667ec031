/*
 * Plays the level's music as a chain of tunes driven by a countdown in OnFrame. When waitTime runs
 * out, CountSound picks a clip and sets waitTime anew; playingTime counts down beside it for the
 * quest tunes and does not hold CountSound back.
 */
#include "level/sound/ScenePlayBackSound.h"

#include "account/RankingUtil.h"
#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "persistence/PrefsUtil.h"

void ScenePlayBackSound::Bind(engine::Fields& field) {
    field("audioSource", audioSource);
    field("audioClips", audioClips);
    field("ggAudioClips", ggAudioClips);
}

void ScenePlayBackSound::OnStart() {
    useQarvMusic = RankingUtil::IsCNAndroid() && !PrefsUtil::WowMusic();
    waitTime = engine::CosmeticRandom::Range(5.f, 20.f);
}

void ScenePlayBackSound::OnFrame() {
    if ((waitTime -= engine::Time::Delta()) <= 0) CountSound();
    if (playingTime > 0) playingTime -= engine::Time::Delta();
}

void ScenePlayBackSound::SetVolumn(float volume) {
    audioSource->volume = volume;
}

/// Plays any tune but the last one.
void ScenePlayBackSound::CountSound() {
    const std::vector<engine::AudioClip>& clips = useQarvMusic ? ggAudioClips : audioClips;
    const int count = static_cast<int>(clips.size());
    // A step of 1 to count - 1 around the list cannot land on the same clip: with 5 clips and
    // number 3 played last, it gives 4, 0, 1 or 2. The list must not be empty, since count is the
    // divisor.
    currentClipNum = (currentClipNum + engine::CosmeticRandom::Range(1, count)) % count;
    audioSource->clip = clips[currentClipNum];
    SoundUtil::Play(audioSource);
    // The clip's own length is part of the wait, so the silence after it lasts 10 to 60 seconds.
    waitTime = audioSource->clip.Length() + engine::CosmeticRandom::Range(10.f, 60.f);
}
