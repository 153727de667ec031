#pragma once

#include "engine/audio/Audio.h"

/// The bamboo monster's sword strike. It flies along x, drains the player it passes through and cuts harmful plants.
class ZhuziSwordEnity : public engine::Component {
public:
    void Bind(engine::Fields& field) override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StartAttack(engine::Vec3 pos, bool faceRight);

private:
    engine::Ref<engine::AudioSource> swordSound;
    float direction = 1;
    float time = 0;  ///< Seconds of flight left.
};
