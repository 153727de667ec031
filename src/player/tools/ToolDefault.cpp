/*
 * Tracks a tool's durability in num, draws it as the bar's width, and uses the owner's active
 * state to say whether the player has the tool.
 */
#include "player/tools/ToolDefault.h"

#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "level/LevelNumbers.h"
#include "persistence/PrefsUtil.h"
#include "world_objects/build_menu/BuildManager.h"

namespace {

// At most 100 + 5 + 15 = 120; the second player of an online pair gets the plain 100.
int FullDurability() {
    if (OnlineConstants::IsSecondPlayer()) return ToolDefault::numMax;
    return ToolDefault::numMax + (Level::IsPerfect(Level::kDelta) ? 5 : 0) +
           (PrefsUtil::GetShopThingStatus(ShopThing::ToolAdd15) > 0 ? 15 : 0);
}

}  // namespace

void ToolDefault::Bind(engine::Fields& field) {
    field("loadImage", loadImage);
    field("usedByRecipes", usedByRecipes);
    field.State("num", num);
}

void ToolDefault::SetStoneEnable() {
    SetSaveDataEnable(FullDurability());
    if (usedByRecipes) BuildManager::instance->ReCountCailiaoIconsByKnife();
}

void ToolDefault::SetSaveDataEnable(int n) {
    if (n <= 0) return;
    num = n;
    SetWidth(num);
    Owner().SetActive(true);
}

void ToolDefault::CutStone(int n) {
    num -= n;
    if (num > 0) return SetWidth(num);
    // IsOwned goes by this, so the tool already counts as gone when the build menu recounts.
    Owner().SetActive(false);
    if (usedByRecipes) BuildManager::instance->ReCountCailiaoIconsByKnife();
}

void ToolDefault::SetWidth(int n) {
    // 120 points give a width of 30; from 20 points down it stays at 5.
    constexpr float kWidthPerPoint = 0.25f, kLeastWidth = 5;
    loadImage->SetWidth(std::max(static_cast<float>(n) * kWidthPerPoint, kLeastWidth));
}
