/*
 * Gives the one bound source its next clip and then plays it, so the source must be bound before
 * the first sound.
 */
#include "ui/menus/MenuSounds.h"

#include "core/SoundUtil.h"
#include "engine/Basics.h"

void MenuSounds::Bind(engine::Fields& field) {
    field("audioSource", audioSource);
    field("comeJiemianClip", comeJiemianClip);
    field("comBtnClickClip", comBtnClickClip);
    field("comCancelClip", comCancelClip);
}

void MenuSounds::Play(engine::AudioClip clip) {
    audioSource->clip = clip;
    SoundUtil::Play(audioSource);
}
