#pragma once

#include "engine/audio/Audio.h"

/// The base of a menu scene's manager: its interface sounds, which share one source and so cut each other off.
class MenuSounds : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    /// A screen (jiemian) opens.
    void PlayJiemianSound() { Play(comeJiemianClip); }
    void PlayCancelSound() { Play(comCancelClip); }
    void PlayBtnClickSound() { Play(comBtnClickClip); }

protected:
    void Play(engine::AudioClip clip);

private:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip comeJiemianClip, comBtnClickClip, comCancelClip;
};
