/*
 * Shows one kind with its count and its gains, and turns a tap into a selection or, in a chest's
 * list, into taking one unit. SetItemValue drives the display and calls Fill only when the kind's
 * details must be set anew. For a selection, the storage list or the bag's manager remembers which
 * cell is chosen, while the cell keeps only its own flag and look, so the two have to change
 * together.
 */
#include "player/inventory/HandWupingItem.h"

#include "catalogue/BuildUtil.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "engine/Basics.h"
#include "engine/ui/Controls.h"
#include "hud/DetailRows.h"
#include "hud/GMManager.h"
#include "level/LevelRules.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingManager.h"
#include "progress/HideTaskManager.h"
#include "progress/TaskManager.h"
#include "world_objects/camp/StoreWupingManager.h"
#include "world_objects/chests/BaoxiangManager.h"

namespace {

constexpr engine::Color kSelected{0.44f, 0.44f, 0.44f};
// The smallest icon that can still be told from its neighbours, and the largest that fits the cell.
constexpr float kSmallestIcon = 34, kLargestIcon = 54;
constexpr int kTreasureChestStage = 4;

// For these kinds the health number is shown even when it is not a gain.
bool WarnsOfHealthLoss(Wuping wp) {
    return wp == Wuping::GoodSnow || wp == Wuping::BambooBoxWithDirtyWater2 || wp == Wuping::ShupiBoxWithDirtyWater2;
}

/// The number and the icon beside it come and go together.
void ShowGain(engine::Text& number, float gain, bool shown) {
    number.text = engine::FormatFloat(gain);
    number.Owner().Parent()->SetActive(shown);
}

}  // namespace

void HandWupingItem::Bind(engine::Fields& field) {
    field("itemBackImage", itemBackImage);
    field("highlight", highlight);
    field("itemHeader", itemHeader);
    field("itemName", itemName);
    field("itemNum", itemNum);
    field("addShiwuNum", addShiwuNum);
    field("addWaterNum", addWaterNum);
    field("addHealthNum", addHealthNum);
    field("storeThing", storeThing);
    field("isBaoxiang", isBaoxiang);
    field.State("initNum", initNum);
    field.State("beSelect", beSelect);
    field.OnClick("itemBackImage", [this] { SelectThis(); });
}

void HandWupingItem::SetItemValue(Wuping wp, int num) {
    if (num <= 0) {
        initNum = 0;
        return Owner().SetActive(false);
    }
    // A cell that was hidden at 0 is filled again even for the same kind, because Fill is what
    // makes it visible. Otherwise only the number changes, so a cell that a filter has hidden
    // stays hidden.
    if (initNum <= 0 || wp != itemWp) Fill(wp);
    initNum = num;
    itemNum->text = std::to_string(num);
}

void HandWupingItem::Fill(Wuping wp) {
    itemWp = wp;
    Owner().name = engine::NameOf(wp);
    itemName->text = BuildUtil::GetWupingName(wp).value_or("");
    itemHeader->sprite = BuildUtil::GetWupingSprite(wp);
    itemHeader->Get<engine::Widget>()->SetSize(
        glm::clamp(HandWupingManager::GetWupingHW(wp), kSmallestIcon, kLargestIcon));

    // A kind without an entry gets zeros, which hide its food and water numbers.
    const FoodParam gains = Constants::foodParam.ValueOr(wp, {});
    ShowGain(*addShiwuNum, gains.food, gains.food > 0);
    ShowGain(*addWaterNum, gains.water, gains.water > 0);
    ShowGain(*addHealthNum, gains.health, gains.health > 0 || WarnsOfHealthLoss(wp));
    Owner().SetActive(true);
}

void HandWupingItem::ToggleInStore() {
    StoreWupingManager& list = *StoreWupingManager::instance;
    if (beSelect) {
        list.lastSelectItem = nullptr;
        list.HideActionBtn();
        return SetSelected(false);
    }
    // The storage list has one selected cell at a time, so the earlier one gives up its look
    // before it is replaced.
    if (list.lastSelectItem) list.lastSelectItem->ClearSelect();
    list.lastSelectItem = this;
    list.ShowActionBtn(itemWp);
    SetSelected(true);
}

void HandWupingItem::SelectThis() {
    // Comes before the test whether the player is free, which taking from a chest does not need.
    if (isBaoxiang) return TakeFromChest();
    if (!PeoplePlayer::instance->IfCanCook()) return;
    if (storeThing) return ToggleInStore();
    SetSelected(HandWupingManager::instance->ToggleSelection(this));
}

// Changes this cell's flag and look alone; the list's own reference to the selected cell is left
// to the caller.
void HandWupingItem::ClearSelect() {
    SetSelected(false);
}

void HandWupingItem::SetSelected(bool selected) {
    beSelect = selected;
    itemBackImage->color = selected ? kSelected : engine::kWhite;
    highlight->SetActive(selected);
}

void HandWupingItem::TakeFromChest() {
    HandWupingManager& bag = *HandWupingManager::instance;
    // Returns before anything has moved, so the unit stays in the chest.
    if (bag.CheckPagIsEnough(1)) return GMManager::instance->ShowText(LangUtil::GetValue(LangKey::PackageIsFull), 2);

    bag.AddHandThing(itemWp, 1);
    // At stage 4 of the treasure map, BlueDiamoned moves that quest to stage 5 and is not reported
    // to TaskManager; whatever else is taken is.
    if (Level::HasQuest(HideTask::TreasureMap) && itemWp == Wuping::BlueDiamoned &&
        HideTaskManager::instance->GetTaskEnd(HideTask::TreasureMap) == kTreasureChestStage) {
        HideTaskManager::instance->SetTaskToEnd(HideTask::TreasureMap, kTreasureChestStage + 1);
    } else {
        TaskManager::instance->CheckGetSomeThing(itemWp, 1);
    }
    bag.PlayAddThingSound(itemWp);
    DetailRows::instance->Next().SetDetailGetEnable(itemWp, 1);
    // A cell showing 3 goes to 2, and one showing 1 goes to 0 and hides.
    SetItemValue(itemWp, initNum - 1);
    BaoxiangManager::instance->GetOneWuping();
}
