#pragma once

#include "engine/audio/Audio.h"

/// Plays sounds under the player's sound switch. All three do nothing for a source that is none, while sound is off
/// and while audio is paused.
namespace SoundUtil {

/// Once, from the beginning.
void Play(engine::Ref<engine::AudioSource> source);
/// From the beginning, and again until it is stopped.
void PlayLoop(engine::Ref<engine::AudioSource> source);
void Stop(engine::Ref<engine::AudioSource> source);

}  // namespace SoundUtil
