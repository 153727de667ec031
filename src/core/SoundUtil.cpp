/*
 * Passes each request through MayUse, which tests the source before anything dereferences it. Play
 * and PlayLoop differ only in the flag given to Restart.
 */
#include "core/SoundUtil.h"

#include "core/GameData.h"

namespace SoundUtil {
namespace {

bool MayUse(engine::Ref<engine::AudioSource> source) {
    return source && GameData::soundOn > 0 && !engine::Audio::IsPaused();
}

void Restart(engine::Ref<engine::AudioSource> source, bool loop) {
    if (!MayUse(source)) return;
    // Set on every start, because the source may last have played the other way.
    source->loop = loop;
    source->Play();
}

}  // namespace

void Play(engine::Ref<engine::AudioSource> source) {
    Restart(source, /*loop=*/false);
}

void PlayLoop(engine::Ref<engine::AudioSource> source) {
    Restart(source, /*loop=*/true);
}

void Stop(engine::Ref<engine::AudioSource> source) {
    if (MayUse(source)) source->Stop();
}

}  // namespace SoundUtil
