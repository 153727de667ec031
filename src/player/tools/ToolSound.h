#pragma once

#include "engine/audio/Audio.h"

/// The sounds of the bow (gong) and of a thrown fork (zhucha) or firecracker.
class ToolSound : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void PlayGongStartAudio() { Play(gongBegin); }
    void PlayGongEndAudio() { Play(gongEnd); }
    void PlayZhuchaAudio() { Play(zhuchaEnd); }

private:
    void Play(engine::AudioClip clip);

    engine::Ref<engine::AudioSource> source;
    engine::AudioClip gongBegin, gongEnd, zhuchaEnd;
};
