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
    const engine::AudioClip tune = chibaSound.at(engine::Random::Range(0, static_cast<int>(chibaSound.size())));
    Play(tune);
    return tune.Length();
}

void HideTaskYoulidisiMusic::PlayStory(engine::AudioClip clip) {
    const auto background = ScenePlayBackSound::instance;
    if (!background->CanPlayMusic()) return Owner().Destroy();
    const float seconds = clip.Length() + kSecondsOfSilence;
    background->SetVolumn(0);
    background->SetPlayingTime(seconds);
    After(seconds, [background] { background->SetVolumn(1); });
    Play(clip);
}

void HideTaskYoulidisiMusic::Play(engine::AudioClip clip) {
    yldsMusic->clip = clip;
    SoundUtil::Play(yldsMusic);
    After(clip.Length() + kSecondsOfSilence, [this] { Owner().Destroy(); });
}
