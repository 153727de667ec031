#pragma once

#include "engine/audio/Audio.h"

/// The howl or roar, heard everywhere, that announces a predator. The player carries it.
class Other2DSound : public engine::Component {
public:
    void Bind(engine::Fields& field) override;

    void PlayWolfStart() { Play(wolfBegin); }
    /// Liegou: the hyena.
    void PlayLiegouStart() { Play(liegouBegin); }
    void PlayBearStart() { Play(bearBegin); }

private:
    void Play(engine::AudioClip clip);

    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip wolfBegin = engine::AudioClip::Load("Audio/Animals/wolfHowl");
    engine::AudioClip liegouBegin = engine::AudioClip::Load("Audio/Animals/hyenaLaugh");
    engine::AudioClip bearBegin = engine::AudioClip::Load("Audio/Animals/bearRoar");
};
