/*
 * Plays one of three bound clips through a single shared audio source, which is given the new clip
 * before it starts.
 */
#include "player/tools/ToolSound.h"

#include "core/SoundUtil.h"
#include "engine/Basics.h"

void ToolSound::Bind(engine::Fields& field) {
    field("source", source);
    field("gongBegin", gongBegin);
    field("gongEnd", gongEnd);
    field("zhuchaEnd", zhuchaEnd);
}

void ToolSound::Play(engine::AudioClip clip) {
    source->clip = clip;
    SoundUtil::Play(source);
}
