#pragma once

#include "engine/scene/Component.h"

/// The jaws of a danger trap, a child of it: the trigger that catches.
class DangerTrapEnity : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// The wider trigger in which a predator notices the trap and may go round it.
class DangerTrapWarmingEnity : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
