#pragma once

#include "engine/scene/Component.h"

/// The flash and bang (baozha) of a predator running into a fire. It destroys itself.
class FireBaozhaEnity : public engine::Component {
public:
    void OnStart() override;
};
