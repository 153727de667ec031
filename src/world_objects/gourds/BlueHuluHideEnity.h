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

    /// The ring of places it hops round.
    static const engine::Vec3 hidePos[10];

    engine::Ref<BlueHulu> blueHulu;
    engine::Ref<engine::AudioSource> blueHuluHideSound;
    float lastHidePoint_x = 0, lastHidePoint_y = 0, lastHidePoint_z = 0;  ///< Where it lets itself be caught.
    int count = 0;                                                        ///< Hops so far.
    bool willEnd = false;                                                 ///< It waits at the last place.
    int startOrd = 0;                                                     ///< Its place in the ring.
    int hideCountLeng = 0;                                                ///< Places in the ring.
};
