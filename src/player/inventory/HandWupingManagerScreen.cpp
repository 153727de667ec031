// The bag's screen: opening it, its tabs, and the buttons that the selected kind offers.

#include "core/Constants.h"
#include "core/GameData.h"
#include "engine/Basics.h"
#include "hud/PointTipNewManager.h"
#include "level/LevelRules.h"
#include "player/PeoplePlayer.h"
#include "player/inventory/HandWupingItem.h"
#include "player/inventory/HandWupingManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/TrainManager.h"
#include "world_objects/camp/StoreWupingManager.h"

namespace {

bool IsTraining() {
    return Level::Rules().lesson;
}

// The table is a template argument, so each use yields a plain function whose address fits
// ItemAction::isOffered. A lambda that captured the table would not convert to that pointer.
template <const auto& table>
bool IsIn(Wuping wp) {
    return table.contains(wp);
}

template <Wuping kind>
bool Is(Wuping wp) {
    return wp == kind;
}

bool CanDrop(Wuping wp) {
    return !IsTraining() && !Constants::cantDelete.contains(wp);
}

// In a lesson a trap may be set only at the PlaceTrap step; outside lessons any kind in
// Constants::traps will do.
bool CanSetAsTrap(Wuping wp) {
    return Constants::traps.contains(wp) && (!IsTraining() || TrainManager::IsAt(TrainStep::PlaceTrap));
}

bool HoldsDrinkableWater(Wuping wp) {
    return Constants::boxMap.ContainsValue(wp) || Constants::boxPondMap.ContainsValue(wp);
}

bool HoldsPoisonedWater(Wuping wp) {
    return Constants::boxDuMap.ContainsValue(wp);
}

// Poisoned water is excluded even when the filter table lists it; it gets the jinghuaBtn button
// instead.
bool CanFilter(Wuping wp) {
    return Constants::boxGuolvMap.contains(wp) && !HoldsPoisonedWater(wp);
}

struct IconSize {
    float size;
    SmallList<Wuping, 9> kinds;
};

using enum Wuping;
// GetWupingHW searches from the top and stops at the first match, so a kind listed in two rows
// would take the size of the upper one.
constexpr IconSize kIconSizes[] = {
    {85, {JianyuFresh, JianyuCanEat, DalongxiaFresh, DalongxiaCanEat}},
    {70, {Renshen, SanjiBirdObj, HainiaoObj, YeyaObj, ChujiObj}},
    {66, {GouyuBig, SnowTuziObj, SanwenyuObj, SnakeObj, TuziObj, Shanyao, CookRenshentang, CookHuluobo}},
    {61, {NianyuFresh, NianyuCanEat, TenvoldObj, StoneSword, GrayHungryStrangeFish, HungryStrangeFish, StrangeFish}},
    {60, {CookCishen, SkinGood, SkinBeer, SkinEyu, SkinWolf}},
    {55, {BigCaomei, TuboshuObj, XiyiObj, BigLeaf, LuyuFresh, LuyuCanEat, SeaLuyuFresh, SeaLuyuCanEat, BigShuihulu}},
    {50, {WuyaObj}},
    {40, {MengguKouguFresh, MengguKouguCanEat, GouyuSmall, SharpStone}},
    {35, {Piqi, Lianzi, Apple, Mangguo, Wuhuaguo}},
    {22, {Dabian, Ningmeng, BlueDiamoned, BociwanaStrangeStone, LangzhuObj}},
    {15, {Songguo}},
};
// Used for kinds that no row above lists: seeds get the first size, the rest the second.
constexpr float kSeedIconSize = 15, kUsualIconSize = 45;

}  // namespace

// Ties a button's name to the method it runs and to the test that decides whether a selected kind
// offers it.
struct HandWupingManager::ItemAction {
    std::string_view button;
    void (HandWupingManager::*act)();
    bool (*isOffered)(Wuping);
    // Left false, the button stays hidden while a chest is open, even if isOffered agrees.
    bool alsoAtChest = false;
};

// The order of this table is also the order of actionBtns. BindScreen and ShowActionBtn walk both
// side by side, so a new action needs just a new row here and a button of that name on the screen.
std::span<const HandWupingManager::ItemAction> HandWupingManager::ItemActions() {
    using Bag = HandWupingManager;
    static constexpr ItemAction kActions[] = {
        {"dropBtn", &Bag::SureOrNotDropThing, CanDrop, true},
        {"eatBtn", &Bag::GoToEat, IsIn<Constants::canEat>, true},
        {"youerBtn", &Bag::GiveToYouer, Is<Quchong>, true},
        {"readBtn", &Bag::GoToRead, IsIn<Constants::canRead>, true},
        {"needFireBtn", &Bag::GoToCook, IsIn<Constants::needFire>},
        {"putBtn", &Bag::GoToPut, CanSetAsTrap},
        {"killBtn", &Bag::GoToKill, IsIn<Constants::needKill>},
        {"putWaterBtn", &Bag::GoToPutWater, IsIn<Constants::boxMap>},
        {"plantBtn", &Bag::GoToPlant, IsIn<Constants::seedDitu>},
        {"dropWaterBtn", &Bag::GoToDropWater, IsIn<Constants::boxGuolvMap>},
        {"guolvWaterBtn", &Bag::GoToGuolvWater, CanFilter},
        {"putOtherBtn", &Bag::GoToPutOther, IsIn<Constants::otherPuts>},
        {"openBtn", &Bag::GoToOpen, IsIn<Constants::needOpen>},
        {"clothesBtn", &Bag::GoToWear, IsIn<Constants::clothesMapDay>},
        {"duanzaoBtn", &Bag::GoToDuanzao, IsIn<Constants::canDuanzao>},
        {"drinkWaterBtn", &Bag::GoToDrinkWater, HoldsDrinkableWater},
        {"jinghuaBtn", &Bag::GoToJinghuaWater, HoldsPoisonedWater},
        {"chuizouBtn", &Bag::GoToChuizou, Is<Chiba>},
    };
    return kActions;
}

void HandWupingManager::BindScreen(engine::Fields& field) {
    field("packageBtn", packageBtn);
    field("packageIcon", packageIcon);
    field("wupingNumText", wupingNumText);
    field("wupingNumText2", wupingNumText2);
    field("handWupingList", handWupingList);
    field("gridParent", gridParent);
    field("tabs", tabs);
    field("storeBtn", storeBtn);
    field("storeAllBtn", storeAllBtn);
    field("closeBtn", closeBtn);
    field("readThing", readThing);
    field.OnClick("packageBtn", [this] { ToggleHandThingList(); });
    field.OnClick("closeBtn", [this] { HideHandThingList(); });
    field.OnClick("storeBtn", [this] { StoreLastSelectThing(); });
    field.OnClick("storeAllBtn", [this] { StoreAllThings(); });
    field.OnClick("cancelReadBtn", [this] { CancelRead(); });

    // One slot per action has to exist before the loop, which writes through an iterator and does
    // not grow the list.
    actionBtns.resize(ItemActions().size());
    for (auto button = actionBtns.begin(); const ItemAction& action : ItemActions()) {
        field(action.button, *button++);
        field.OnClick(action.button, [this, act = action.act] { (this->*act)(); });
    }
}

void HandWupingManager::ToggleHandThingList() {
    if (!handWupingList->IsActiveSelf()) return ShowHandThingList(false);
    // In store mode ShowHandThingList hides closeBtn, so the package button cannot close the bag
    // then, nor while a chest is being looked into.
    if (closeBtn->IsActiveSelf() && !PeoplePlayer::instance->Mind().IsLookingIntoChest()) HideHandThingList();
}

// With store set, the bag opens as the counterpart of the camp's store: storeAllBtn replaces
// closeBtn, and an empty bag may open too. Otherwise an empty bag stays shut.
void HandWupingManager::ShowHandThingList(bool store) {
    if (TrainManager::IsAt(TrainStep::Cook) || TrainManager::IsAt(TrainStep::PlaceTrap)) {
        PointTipNewManager::instance->SetDisable();
    }
    isStore = store;
    PeoplePlayer& player = *PeoplePlayer::instance;
    if ((contents.Units() == 0 && !store) || player.CanLookSomething()) return;

    storeAllBtn->Owner().SetActive(store);
    closeBtn->SetActive(!store);
    // Passing the current filter back in keeps the tab from last time, while refreshing the cells
    // and dropping the old selection.
    ListItems(lookOne);
    player.Mind().LookIntoBag(true);
    handWupingList->SetActive(true);
    player.Sounds().PlayOpenPackage();
}

// The attention flag and the panel change together or not at all. When the player can neither cook
// nor is swimming, the bag stays open.
void HandWupingManager::HideHandThingList() {
    PeoplePlayer& player = *PeoplePlayer::instance;
    if (!player.IfCanCook() && !player.Water().IsSwimming()) return;
    player.Mind().LookIntoBag(false);
    handWupingList->SetActive(false);
}

// Choosing the tab that is already active switches back to BagFilter::All.
void HandWupingManager::SelectLookOne(BagFilter look) {
    ListItems(look == lookOne ? BagFilter::All : look);
    // ListItems has just updated lookOne, so the store gets the new filter, not the one from
    // before the click.
    if (isStore) StoreWupingManager::instance->ListItems(lookOne);
}

void HandWupingManager::ListItems(BagFilter look) {
    lookOne = look;
    tabs->Highlight(look);
    // The selected cell may be hidden by the new filter, so its selection and buttons go first.
    // Otherwise buttons would remain for a thing that is no longer visible.
    ClearSelection();
    for (const auto& [wp, cell] : handThingsItems) cell->Owner().SetActive(cell->initNum > 0 && PassesFilter(wp, look));
}

// Returns whether the cell is to be selected from now on. The tapped cell's beSelect is only read
// here; ClearSelect is called just on the previously selected cell, so at most one stays selected.
bool HandWupingManager::ToggleSelection(engine::Ref<HandWupingItem> cell) {
    if (cell->beSelect) {
        lastSelectItem = nullptr;
        HideActionBtn();
        return false;
    }
    if (lastSelectItem) lastSelectItem->ClearSelect();
    lastSelectItem = cell;
    ShowActionBtn(cell->itemWp);
    return true;
}

void HandWupingManager::ClearSelection() {
    if (lastSelectItem) lastSelectItem->ClearSelect();
    lastSelectItem = nullptr;
    HideActionBtn();
}

void HandWupingManager::ShowActionBtn(Wuping wp) {
    // In store mode the choice is only whether the thing can be stored. This returns before
    // lastSelectWuping is set, which therefore keeps its earlier value.
    if (isStore) return storeBtn->SetActive(!Constants::cantStore.contains(wp));
    lastSelectWuping = wp;
    const bool atChest = PeoplePlayer::instance->Mind().IsLookingIntoChest();
    for (auto button = actionBtns.begin(); const ItemAction& action : ItemActions()) {
        (*button++)->SetActive(action.isOffered(wp) && (action.alsoAtChest || !atChest));
    }
}

// Hides the buttons of both modes, so it works whichever way the bag was opened.
void HandWupingManager::HideActionBtn() {
    storeBtn->SetActive(false);
    for (const engine::Ref<engine::Object>& button : actionBtns) button->SetActive(false);
}

// A row in kIconSizes wins over the seed rule. Apple gets 35 from its row; a kind without a row
// gets 15 if it is in seedDitu and 45 if not.
engine::Vec2 HandWupingManager::GetWupingHW(Wuping wp) {
    for (const auto& [size, kinds] : kIconSizes) {
        if (std::ranges::count(kinds, wp) > 0) return engine::Vec2(size);
    }
    return engine::Vec2(Constants::seedDitu.contains(wp) ? kSeedIconSize : kUsualIconSize);
}
