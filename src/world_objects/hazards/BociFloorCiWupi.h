#pragma once

#include "world_objects/BaseWupi.h"

/// Thorns (ci) on the ground: each step onto them wounds a barefoot player.
class BociFloorCiWupi : public BaseWupi {
public:
    void Bind(engine::Fields& field) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    float hurtNum = 1;
};
