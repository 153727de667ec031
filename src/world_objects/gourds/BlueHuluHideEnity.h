#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}
class BlueHulu;

/// The blue gourd in hiding: it hops on round a ring of places when touched, and at last lets itself be caught.
class BlueHuluHideEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Makes the first hop.
    void Init(engine::Ref<BlueHulu> gourd, engine::Vec3 lastPoint);

private:
    void Hide();

    engine::Ref<BlueHulu> blueHulu;
    engine::Ref<engine::AudioSource> blueHuluHideSound;
    engine::Vec3 lastHidePoint{0};
    int count = 0;     ///< Hops so far.
    int startOrd = 0;  ///< Its place in the ring.
};
