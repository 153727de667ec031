#pragma once

#include "world_objects/gathering/BaseCaijiWupi.h"
#include "world_objects/scenery/Drift.h"

/// A water-gourd flower of TasteOfHoney, floating on the swamp. It drifts away from a wading player, and offers itself
/// to be gathered only once the hive has been found.
class HideTaskShuihuluHuaWupi : public BaseCaijiWupi {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    Drift drift;
};
