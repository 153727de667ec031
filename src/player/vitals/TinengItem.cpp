/*
 * Shows one stat's price with its icon, and keeps in `canBuild` whether the stat covers it at that
 * moment.
 */
#include "player/vitals/TinengItem.h"

#include "catalogue/BuildUtil.h"
#include "engine/Basics.h"
#include "player/vitals/HealthManager.h"

void TinengItem::Bind(engine::Fields& field) {
    field("tinengImage", tinengImage);
    field("tinengNum", tinengNum);
    field.State("canBuild", canBuild);
}

void TinengItem::SetTinengEnable(TinengChange id, float num) {
    // Having exactly the price is enough. The answer is not refreshed by itself, so
    // SetTinengEnable must be called again after the stat changes.
    canBuild = num <= HealthManager::instance->GetTineng(id);
    tinengImage->sprite = BuildUtil::GetTinengSprite(id);
    tinengNum->text = engine::FormatFloat(num);
    tinengNum->color = canBuild ? engine::Color{0, 1, 0} : engine::Color{1, 0, 0};
    Owner().SetActive(true);
}

void TinengItem::SetTinengDisable() {
    Owner().SetActive(false);
}
