#pragma once

#include "engine/audio/Audio.h"

/// A firecracker's explosion (baozha). It hits in its first instant, lights the night for a second, and is gone.
class ThrowBaozhaEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetBelongNpc() { belongNpc = true; }

private:
    engine::Sequence Explode();

    engine::Ref<engine::AudioSource> baozhaAudio;
    engine::Ref<engine::Collider> coll;
    bool belongNpc = false;
};
