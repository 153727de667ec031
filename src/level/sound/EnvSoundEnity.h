#pragma once

#include "engine/audio/Audio.h"

/// A bird, an insect or a wave that is heard now and then, at its own time of day and not through a downpour.
class EnvSoundEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnFrame() override;

protected:
    bool IsItsTime() const;

    engine::Ref<engine::AudioSource> audioSouce;
    float minVol = 1, maxVol = 1;

private:
    void ResetSound();

    float minTime = 10, maxTime = 30;  ///< The pause between two calls.
    bool ifDaySound = true;            ///< Otherwise at dusk and at night.
    bool isHailangSound = false;       ///< Waves (hailang) are heard at any time and in any weather.
    float currentTime = 0;
};

/// The unbroken murmur of a land under those calls. It fades in and out by the same rule.
class EnvSoundLoop : public EnvSoundEnity {
public:
    void OnCreate() override;
    void OnFrame() override;
};
