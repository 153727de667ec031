/*
 * Runs the panel that moves goods between the bag and the camp in lastStoreYingdi. Opening sets
 * that camp, and a transfer goes through Move, which changes the camp first and then its row and
 * the total. Closing sends the storage if anything was moved, then releases the camp's lock. The
 * camp owns the numbers; the rows only mirror them, are created when a kind first turns up, and
 * are reused for later camps.
 */
#include "world_objects/camp/StoreWupingManager.h"

#include "core/Constants.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/ui/Graphics.h"
#include "hud/LookTextManager.h"
#include "hud/PointTipNewManager.h"
#include "hud/SureOrNotManager.h"
#include "level/LevelNumbers.h"
#include "level/PlaceManager.h"
#include "persistence/PrefsUtil.h"
#include "player/inventory/HandWupingItem.h"
#include "player/inventory/HandWupingManager.h"
#include "world_objects/Yield.h"
#include "world_objects/build_menu/BuildManager.h"
#include "world_objects/camp/BaseYingdiWupi.h"
#include "world_objects/placing/Training.h"

namespace {

constexpr int kRoomFromLevel = 50, kRoomFromShop = 200;
constexpr float kLockSeconds = 0.5f;

void SayCampIsFull() {
    LookTextManager::instance->ShowLookText(LangKey::YingdiIsFull);
}

}  // namespace

void StoreWupingManager::Bind(engine::Fields& field) {
    field("storeWupingList", storeWupingList);
    field("gridParent", gridParent);
    field("storeNumText", storeNumText);
    field("tabs", tabs);
    field("discardBtn", dropBtn);
    field("getBtn", getBtn);
    field("closeStoreBtn", closeTran);
    field.OnClick("discardBtn", [this] { SureOrNotDropYingdiThing(); });
    field.OnClick("getBtn", [this] { GetLastSelectThing(); });
    field.OnClick("closeStoreBtn", [this] { CloseStoreList(); });
    field.State("isDoingStore", isDoingStore);
    field.State("storeMax", storeMax);
}

void StoreWupingManager::OnCreate() {
    tabs->onTap = [this](BagFilter look) { SelectLookOne(look); };
    // The second player's limit follows the host's, so its own progress must not add to it. For
    // the host, the default 200 with both bonuses becomes 200 + 50 + 200 = 450.
    if (OnlineConstants::IsSecondPlayer()) return;
    if (Level::IsPerfect(Level::kMountains)) storeMax += kRoomFromLevel;
    if (PrefsUtil::GetShopThingStatus(ShopThing::YingdiAdd200) > 0) storeMax += kRoomFromShop;
}

void StoreWupingManager::OpenStoreList(engine::Ref<BaseYingdiWupi> camp) {
    lastStoreYingdi = camp;
    camp->HideDestroyButtons();
    storeWupingList->SetActive(true);
    // Gives All whichever tab was left chosen. It also fills the rows, so lastStoreYingdi has to
    // be set before this.
    SelectLookOne(BagFilter::All);
    HandWupingManager::instance->ShowHandThingList(true);
    isDoingStore = true;
    if (TrainManager::IsAt(TrainStep::Store)) {
        PointTipNewManager::instance->GiveThePointTip(HandWupingManager::instance->StoreAllButton(),
                                                      PointTipTime::LittleTime);
    }
}

void StoreWupingManager::CloseStoreList() {
    storeWupingList->SetActive(false);
    HandWupingManager::instance->HideHandThingList();
    isDoingStore = false;
    ReleaseCamp();
    if (OnlineConstants::IsSecondPlayer()) PlaceManager::instance->SyncPlayer2DataToServer();
    if (TrainManager::IsAt(TrainStep::Store)) {
        PointTipNewManager::instance->SetDisable();
        // The step is reported on closing, whether or not anything was stored.
        TrainManager::Report(TrainStep::Store);
    }
}

void StoreWupingManager::CloseStoreListForAnimalAttack() {
    // Closing a panel that is not open would hide the bag and release the lock once more. The camp
    // is dropped afterwards because an ordinary close keeps it; without a camp, the transfer
    // methods return at once.
    if (isDoingStore) CloseStoreList();
    lastStoreYingdi = nullptr;
}

void StoreWupingManager::ReleaseCamp() {
    if (!lastStoreYingdi) return;
    // The exchange clears the flag as it reads it, so opening and closing again without a transfer
    // sends nothing. The storage goes out before the lock is released.
    if (std::exchange(hasPutInThings, false)) lastStoreYingdi->SyncOnlineStoreThings();
    lastStoreYingdi->RemoveSyncNameTagWithTime(kLockSeconds);
}

void StoreWupingManager::SelectLookOne(BagFilter look) {
    ListItems(look == lookOne ? BagFilter::All : look);
    // Passes lookOne and not look: ListItems has just set it, and it is All when the chosen tab
    // was tapped again.
    HandWupingManager::instance->ListItems(lookOne);
}

void StoreWupingManager::ListItems(BagFilter look) {
    lookOne = look;
    tabs->Highlight(look);
    // The new filter may hide the selected row, and the action buttons must not go on working on a
    // row out of sight.
    Deselect();
    ShowCamp();
}

// Builds, raids and the family all draw on a camp, so the rows are read from it afresh.
void StoreWupingManager::ShowCamp() {
    // Rows outlive the camp they were made for, so a kind that this camp lacks would otherwise
    // keep the number from the last one.
    for (const auto& [kind, row] : storeThingsItems) row->SetItemValue(kind, 0);
    if (!lastStoreYingdi) return;
    for (const auto& [kind, num] : lastStoreYingdi->storeThings) {
        // A used-up kind stays in storeThings with 0 and needs no row.
        if (num > 0) ShowRow(kind);
    }
    storeNumText->text = lastStoreYingdi->GetStoreNumStr(storeMax);
}

void StoreWupingManager::ShowRow(Wuping kind) {
    // For a new kind this inserts an empty reference, which the next lines fill in place.
    auto& row = storeThingsItems[kind];
    if (!row) {
        row = engine::Instantiate<HandWupingItem>(HandWupingItem::kTemplate, gridParent);
        row->storeThing = true;
    }
    row->SetItemValue(kind, lastStoreYingdi->GetNumByWuping(kind));
    // Comes last, so the filter decides whether the row shows; its number is up to date even while
    // it is hidden.
    if (!PassesFilter(kind, lookOne)) row->Owner().SetActive(false);
}

// A negative num takes out. Callers make sure that a camp is set and, when storing, that there is
// room, as neither is checked here.
void StoreWupingManager::Move(Wuping kind, int num) {
    lastStoreYingdi->ChangeStore(kind, num);
    hasPutInThings = true;
    ShowRow(kind);
    storeNumText->text = lastStoreYingdi->GetStoreNumStr(storeMax);
}

bool StoreWupingManager::StoreSomeThing(Wuping kind) {
    if (!lastStoreYingdi) return false;
    if (lastStoreYingdi->storeNum >= storeMax) {
        SayCampIsFull();
        return false;
    }
    Move(kind, 1);
    return true;
}

// The counts arrive as a copy, so RemoveHandThing cannot disturb the loop over them.
void StoreWupingManager::StoreAllThings(WupingCounts hand) {
    if (!lastStoreYingdi) return;
    for (const auto& [kind, num] : hand) {
        if (num < 1 || Constants::cantStore.contains(kind)) continue;
        // With 195 of 200 units stored and 8 in hand, 5 move, 3 stay in the bag, and the message
        // ends the loop before later kinds are tried. In a full camp the result is 0 or less,
        // which the next check catches.
        const int moved = std::min(num, storeMax - lastStoreYingdi->storeNum);
        if (moved > 0) {
            Move(kind, moved);
            HandWupingManager::instance->RemoveHandThing(kind, moved);
        }
        if (moved < num) {
            SayCampIsFull();
            break;
        }
    }
    if (TrainManager::IsAt(TrainStep::Store)) {
        PointTipNewManager::instance->GiveThePointTip(closeTran->Get<engine::Widget>(), PointTipTime::LittleTime);
    }
}

void StoreWupingManager::GetLastSelectThing() {
    if (!lastSelectItem || !lastStoreYingdi) return;
    const Wuping kind = lastSelectItem->itemWp;
    // The family or a raid may have used up the kind since its row was drawn. Then the bag gains
    // nothing, but the step below still runs, setting the row to 0 and deselecting it.
    if (lastStoreYingdi->GetNumByWuping(kind) > 0) {
        // Asked before anything changes, so a refusal leaves bag and camp as they were.
        if (!Yield::CheckRoom(1)) return;
        HandWupingManager::instance->PlayAddThingSound(kind);
        HandWupingManager::instance->AddHandThing(kind, 1);
    }
    DropLastSelectThing();
}

void StoreWupingManager::SureOrNotDropYingdiThing() {
    SureOrNotManager::instance->OpenSureOrNotYingdi();
}

void StoreWupingManager::DropLastSelectThing() {
    if (!lastSelectItem || !lastStoreYingdi) return;
    const Wuping kind = lastSelectItem->itemWp;
    Move(kind, -1);
    // Stored goods count as building material, so the recount has to follow the removal.
    BuildManager::instance->ReCountCailiaoBySingle(kind);
    // While units remain the row stays selected, and repeated taps take one after another.
    if (lastStoreYingdi->GetNumByWuping(kind) <= 0) Deselect();
}

void StoreWupingManager::Deselect() {
    if (lastSelectItem) lastSelectItem->ClearSelect();
    lastSelectItem = nullptr;
    HideActionBtn();
}

void StoreWupingManager::ShowActionBtn(Wuping kind) {
    const bool isQuestItem = Constants::cantDelete.contains(kind);
    const bool isGuest = OnlineConstants::IsSecondPlayer();
    // For a kind in cantDelete the host can only take it out, and the second player gets neither
    // button. Training hides the drop button for other kinds too.
    dropBtn->SetActive(!Training::IsOn() && !isQuestItem && !isGuest);
    getBtn->SetActive(!(isGuest && isQuestItem));
}

void StoreWupingManager::HideActionBtn() {
    dropBtn->SetActive(false);
    getBtn->SetActive(false);
}
