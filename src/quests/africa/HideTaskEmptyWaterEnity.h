#pragma once

#include "engine/scene/Component.h"

/// The dry pool's area: stepping into it starts SecretWater.
class HideTaskEmptyWaterEnity : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
