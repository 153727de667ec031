/*
 * Hands day and weather changes to the soil plots and gathers their unsaved changes. Saving is a
 * two-step affair: the flags are cleared on collecting, and a write that fails must give its
 * records back.
 */
#include "level/PlantsManager.h"

#include "core/OnlineConstants.h"
#include "world_objects/farming/NituWupi.h"

void PlantsManager::CheckDayNightChange() {
    if (OnlineConstants::IsSecondPlayer()) return;
    for (const engine::Ref<NituWupi> plot : nituWupis) plot->CheckDayNightChange();
}

void PlantsManager::CheckWeatherChange(float weather) {
    if (OnlineConstants::IsSecondPlayer()) return;
    for (const engine::Ref<NituWupi> plot : nituWupis) plot->CheckWeatherChange(weather);
}

std::vector<PlacePlantParam> PlantsManager::SavePlantsData() {
    std::vector<PlacePlantParam> records;
    for (const engine::Ref<NituWupi> plot : nituWupis) {
        // Reading and clearing the flag in one step puts a change into one batch only.
        if (std::exchange(plot->needUpdate, false)) records.push_back(plot->GetPlacePlantParam());
    }
    return records;
}

void PlantsManager::MarkUnsaved(std::span<const PlacePlantParam> records) {
    for (const engine::Ref<NituWupi> plot : nituWupis) {
        if (std::ranges::count(records, plot->nameTag, &PlacePlantParam::wpTag) > 0) plot->needUpdate = true;
    }
}
