/*
 * Lists the seeds of the soil table with their growing time and marks for water and health.
 */
#include "ui/menus/handbooks/IndexPlant.h"

#include "catalogue/BuildUtil.h"
#include "core/tables/FarmingTables.h"
#include "engine/Basics.h"

namespace {

/// A stage lasts one day longer than its number says.
int GrowthDays(const ByGrowthState& stages) {
    int total = 0;
    // Stages of 2, 0 and 3 give 3 + 0 + 4 = 7 days: a stage below 1 is skipped and gets no extra
    // day.
    for (const auto& [stage, days] : stages) total += days >= 1 ? days + 1 : 0;
    return total;
}

}  // namespace

void IndexPlantItem::Bind(engine::Fields& field) {
    field("seedIcon", seedIcon);
    field("seedName", seedName);
    field("weekText", weekText);
    field("waterIcon", waterIcon);
    field("healthIcon", healthIcon);
}

void IndexPlantItem::ShowSeed(Wuping seed) {
    myseed = seed;
    Owner().name = engine::NameOf(seed);
    seedIcon->sprite = BuildUtil::GetWupingSprite(seed);
    // A seed without growth stages keeps whatever text the row was created with, as nothing is
    // written here.
    if (const auto* stages = Constants::seedLife.Find(seed)) {
        weekText->text = fmt::format("{} Days", GrowthDays(*stages));
    }
    waterIcon->SetActive(Constants::seedWaterDay.contains(seed));
    healthIcon->SetActive(Constants::seedHealthValue.contains(seed));
}

void IndexPlantItem::ShowText() {
    seedName->text = BuildUtil::GetWupingName(myseed).value_or("");
}

void IndexPlant::Build() {
    for (const auto& [seed, soil] : Constants::seedDitu) {
        AddRow<IndexPlantItem>("Prefab/Home/IndexPlantItem").ShowSeed(seed);
    }
}
