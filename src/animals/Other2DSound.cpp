/*
 * Plays the predators' calls through one shared source, so each call puts its clip in place before
 * starting it.
 */
#include "animals/Other2DSound.h"

#include "core/SoundUtil.h"
#include "engine/Basics.h"

void Other2DSound::Bind(engine::Fields& field) {
    field("audioSource", audioSource);
    field("wolfBegin", wolfBegin);
    field("liegouBegin", liegouBegin);
    field("bearBegin", bearBegin);
}

void Other2DSound::Play(engine::AudioClip clip) {
    audioSource->clip = clip;
    SoundUtil::Play(audioSource);
}
