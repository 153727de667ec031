#pragma once

#include <span>
#include <vector>

#include "core/records/PlacePlantParam.h"
#include "engine/scene/Component.h"

class NituWupi;

/// The level's soil (nitu) plots: passes each new day and each change of weather on to them. On the second player's
/// side nothing grows.
class PlantsManager : public engine::Singleton<PlantsManager> {
public:
    void CheckDayNightChange();
    void CheckWeatherChange(float weather);

    /// The records of the changed plots, which count as saved from now on.
    std::vector<PlacePlantParam> SavePlantsData();
    /// Those records did not reach the disk after all.
    void MarkUnsaved(std::span<const PlacePlantParam> records);

    /// Each plot adds itself.
    std::vector<engine::Ref<NituWupi>> nituWupis;
};
