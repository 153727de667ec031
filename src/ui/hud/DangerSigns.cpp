/*
 * Shows three warning signs by comparing the player's stats with their danger limits on each
 * frame, and ties a tap on any of six signs to its explanation. The three diet signs only get
 * their tap here.
 */
#include "ui/hud/DangerSigns.h"

#include "core/Constants.h"
#include "core/GameData.h"
#include "engine/assets/Fields.h"
#include "level/ExitManager.h"
#include "level/LevelRules.h"
#include "player/vitals/HealthManager.h"

namespace {

/// With the number of the text that explains it.
constexpr std::pair<std::string_view, int> kSigns[] = {
    {"foodSign", 0},        {"waterSign", 1},        {"healthSign", 2},
    {"foodMeatLoseObj", 7}, {"foodFruitLoseObj", 8}, {"foodCo3LoseObj", 9},
};

}  // namespace

void DangerSigns::Bind(engine::Fields& field) {
    field("foodSign", foodSign);
    field("waterSign", waterSign);
    field("healthSign", healthSign);
    for (const auto& [sign, dangerType] : kSigns) {
        // The handler keeps its own copy of the number, for it runs long after the loop has ended.
        field.OnClick(sign, [type = dangerType] { ExitManager::instance->ClickWhatTypeDanger(type); });
    }
}

void DangerSigns::OnFrame() {
    if (Level::Rules().lesson) return;
    const HealthManager& stats = *HealthManager::instance;
    // Strictly below: a stat that stands exactly at its limit shows no sign.
    foodSign->SetActive(stats.myShiwuNum < Constants::shiwuDangerMax);
    waterSign->SetActive(stats.myWaterNum < Constants::waterDangerMax);
    healthSign->SetActive(stats.myHealthNum < Constants::healthDangerMax);
}
