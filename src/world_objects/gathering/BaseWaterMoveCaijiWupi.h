#pragma once

#include "world_objects/gathering/BaseCaijiWupi.h"
#include "world_objects/scenery/Drift.h"

/// A gatherable that floats, and drifts away from a wading player.
class BaseWaterMoveCaijiWupi : public BaseCaijiWupi {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

private:
    Drift drift;
};
