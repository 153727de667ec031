#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

/// The big blast (baozha): lights the night for a second, scares small animals and wounds large ones.
class BigBaozhaEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::AudioSource> baozhaAudio;
    engine::Ref<engine::Collider> coll;
};
