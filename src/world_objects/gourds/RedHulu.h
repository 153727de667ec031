#pragma once

#include "world_objects/gourds/BaseHuluWupi.h"

namespace engine {
class AudioSource;
}

/// The gourd that grows while the player holds it up; only a well-rested player bears the weight.
class RedHulu : public BaseHuluWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    void SpeakMyWords() override;
    void Attempt() override;
    float BodyScale(bool) const override { return kAsleepScale; }
    engine::Sequence Lift();
    /// Grows it towards full size while `toUp`, else shrinks it back.
    engine::Sequence Resize();
    void SpeakAfterWords(bool success);

    engine::Ref<engine::Object> tryBtn;
    engine::Ref<engine::Object> hungTran;  ///< Where the player stands to lift it.
    engine::Ref<engine::AudioSource> hungSound;
    bool changeBig = false;  ///< It is being held up.
    bool toUp = false;       ///< Still growing.
};
