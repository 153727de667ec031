#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"

namespace engine {
class AudioSource;
}

/// The sea witch (haimonv) who rises from the shrine once the gogoks are laid. Her death symphony drives off whoever
/// comes near, unless he has switched the game's sound off: then he can walk up to her, and she sends the false wife.
class HideTaskHaimonvEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// She rises, and keeps the stage at which she was called.
    void SetHaimonvCome();
    /// Her music reaches the player, unless she was called at the laying and the sound is off.
    bool CheckEndPass(float x, float y, float z) const;

private:
    void ChangeBrannoc();
    engine::Sequence SpeakOtherSefraCome();

    engine::Ref<engine::Object> haimonvMouse;
    engine::Ref<engine::AudioSource> deathAudio;
    bool brannocIn = false;  ///< The player's body is inside her trigger.
    float time = 2;          ///< Seconds to her next action.
    int taskEnd = 0;
    bool brannocPass = false;
};
