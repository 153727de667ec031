#pragma once

#include <tsl/ordered_map.h>

#include "core/Wuping.h"
#include "engine/scene/Object.h"
#include "player/inventory/BagTabs.h"

namespace engine {
class Text;
}
class BaseYingdiWupi;
class HandWupingItem;

/// The storage panel of a camp, which stands open beside the bag.
class StoreWupingManager : public engine::Singleton<StoreWupingManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;

    void OpenStoreList(engine::Ref<BaseYingdiWupi> camp);
    /// Sends a changed storage to the partner and releases the camp's lock.
    void CloseStoreList();
    void CloseStoreListForAnimalAttack();

    /// Choosing the chosen one again shows all. The bag follows.
    void SelectLookOne(BagFilter look);
    void ListItems(BagFilter look);

    /// Stores one unit, which the caller then takes out of the bag; false when the camp is full.
    bool StoreSomeThing(Wuping kind);
    /// Stores as much as fits, and takes it out of the bag.
    void StoreAllThings(tsl::ordered_map<Wuping, int> hand);
    void GetLastSelectThing();
    void SureOrNotDropYingdiThing();
    void DropLastSelectThing();

    /// For the row that has just been selected.
    void ShowActionBtn(Wuping kind);
    void HideActionBtn();

    engine::Ref<HandWupingItem> lastSelectItem;
    engine::Ref<BaseYingdiWupi> lastStoreYingdi;
    bool isDoingStore = false;  ///< The panel is open.
    int storeMax = 200;         ///< Units that each camp holds.
    /// The second player's camps hold what the host's do.
    void SetStoreMax(int units) { storeMax = units; }

private:
    void ShowRow(Wuping kind);
    void ShowCamp();
    void Move(Wuping kind, int num);
    void Deselect();
    void ReleaseCamp();

    engine::Ref<engine::Object> storeWupingList, gridParent, dropBtn, getBtn, closeTran;
    engine::Ref<BagTabs> tabs;
    engine::Ref<engine::Text> storeNumText;

    tsl::ordered_map<Wuping, engine::Ref<HandWupingItem>> storeThingsItems;
    BagFilter lookOne = BagFilter::All;
    bool hasPutInThings = false;  ///< The storage was changed through the panel.
};
