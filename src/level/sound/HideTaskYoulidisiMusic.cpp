/*
 * Plays one clip on a single source and destroys the owning object a second after the clip's end.
 * A story tune also turns the background music down to 0 and sets its playing time, which is what
 * refuses the next story tune; a flute tune does neither.
 */
#include "level/sound/HideTaskYoulidisiMusic.h"

#include "core/SoundUtil.h"
#include "engine/Basics.h"
#include "level/sound/ScenePlayBackSound.h"

namespace {

constexpr float kSecondsOfSilence = 1;

}  // namespace

void HideTaskYoulidisiMusic::Bind(engine::Fields& field) {
    field("yldsMusic", yldsMusic);
    field("yldsStart", yldsStart);
    field("yldsEnd", yldsEnd);
    field("aolufeiMusic", aolufeiMusic);
    field("wuyueyuMusic", wuyueyuMusic);
    field("chibaSound", chibaSound);
}

float HideTaskYoulidisiMusic::PlayChibaSound() {
    // The upper bound is left out of the draw, so the index is valid; if chibaSound is empty, at()
    // throws.
    const engine::AudioClip tune = chibaSound.at(engine::Random::Range(0, static_cast<int>(chibaSound.size())));
    Play(tune);
    EndTheMusicWithOutVol(tune.Length() + kSecondsOfSilence);
    return tune.Length();
}

void HideTaskYoulidisiMusic::PlayStory(engine::AudioClip clip) {
    const auto background = ScenePlayBackSound::instance;
    // A refused tune takes its player with it, or one would be left behind for every try.
    if (!background->CanPlayMusic()) return Owner().Destroy();
    const float seconds = clip.Length() + kSecondsOfSilence;
    Play(clip);
    background->SetVolumn(0);
    // A clip of 30 seconds blocks other story tunes for 31, the same span after which EndTheMusic
    // restores the volume.
    background->SetPlayingTime(seconds);
    EndTheMusic(seconds);
}

void HideTaskYoulidisiMusic::Play(engine::AudioClip clip) {
    yldsMusic->clip = clip;
    SoundUtil::Play(yldsMusic);
}

void HideTaskYoulidisiMusic::EndTheMusic(float waitTime) {
    After(waitTime, [this] {
        ScenePlayBackSound::instance->SetVolumn(1);
        Owner().Destroy();
    });
}

void HideTaskYoulidisiMusic::EndTheMusicWithOutVol(float waitTime) {
    After(waitTime, [this] { Owner().Destroy(); });
}
