#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/BuildEnity.h"
#include "core/WupingCounts.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Graphics.h"
#include "player/inventory/Bag.h"
#include "player/inventory/BagTabs.h"

class BaseYingdiWupi;
class HandWupingItem;

/// The bag's screen and what its buttons do, over the bag itself (Bag), which it owns and follows as any other listener
/// does. It never refuses an item; whoever adds one asks CheckPagIsEnough first. Fallen trees, loose stones and snow
/// are not carried, but are counted and used up where they lie around the player.
class HandWupingManager : public engine::Singleton<HandWupingManager> {
public:
    void Bind(engine::Fields& field) override;
    void OnCreate() override;

    // The contents.
    void AddHandThing(Wuping wp, int num);
    /// Removes at most what is held.
    void RemoveHandThing(Wuping wp, int num);
    int GetHandThingNum(Wuping wp) const;
    /// True when `num` more units would NOT fit.
    bool CheckPagIsEnough(int num) const { return !contents.HasRoomFor(num); }
    /// True when the bag alone covers the need.
    bool CheckIfHandLoseCailiao(Wuping wp, int num) const { return GetHandThingNum(wp) >= num; }
    /// What is carried, to be read. It changes through AddHandThing and RemoveHandThing alone.
    const Bag& Contents() const { return contents; }
    /// Told of every change that adding or taking makes, for as long as the bag lives.
    void ListenToContents(Bag::Listener listener) { contents.Listen(std::move(listener)); }
    /// The contents of a save, and the screen to match. Nobody else is told.
    void RestoreContents(std::string_view text);
    void RegisterFloorThing(Wuping wp, engine::Ref<engine::Object> tran);
    int CountFloorThingNum(Wuping wp, engine::Vec3 centpos) const;
    /// Enlarges the bag once the seven-gourd quest is done.
    void FinishTheQicaiTask();
    void PlayAddThingSound(Wuping wp);

    // The screen.
    /// `store`: beside a camp's storage, where items can only be put away.
    void ShowHandThingList(bool store);
    /// Does nothing while the player is in the middle of an action.
    void HideHandThingList();
    /// The tap on a cell: it becomes the selected one, or none does if it was. Returns whether it is selected.
    bool ToggleSelection(engine::Ref<HandWupingItem> cell);
    /// The kind whose buttons are shown, which stays after they are hidden.
    Wuping SelectedKind() const { return lastSelectWuping; }
    engine::Ref<engine::Widget> PackageButton() const { return packageBtn; }
    engine::Ref<engine::Widget> StoreAllButton() const { return storeAllBtn; }
    /// A tap on a tab; the chosen one goes back to all.
    void SelectLookOne(BagFilter look);
    /// Filters the cells and clears the selection.
    void ListItems(BagFilter look);
    void ShowActionBtn(Wuping wp);
    void HideActionBtn();
    /// How large the kind's icon is beside those of other kinds.
    static engine::Vec2 GetWupingHW(Wuping wp);

    // What the screen's buttons do with the selected kind.
    void GoToCook();
    void GoToEat();
    void GoToDrinkWater();
    void GoToPutWater();
    void GoToDropWater();
    void GoToGuolvWater();    ///< Filter.
    void GoToJinghuaWater();  ///< Purify.
    void GoToKill();          ///< Gut.
    void GoToOpen();
    void GoToWear();
    void GoToChuizou();  ///< Play the flute.
    void GoToPut();      ///< Set a trap.
    void GoToPutOther();
    void GoToPlant();
    /// While the player stands where the magic flower grew, a seed may be planted there without a soil plot.
    void AllowPlantingDacaimei(bool allowed) { canPlantDacaimei = allowed; }
    void GoToDuanzao();  ///< Forge.
    void GiveToYouer();  ///< Bait the rod.
    void GoToRead();
    void CancelRead();
    void StoreLastSelectThing();
    void StoreAllThings();
    void SureOrNotDropThing();
    /// One unit of the selected cell, if the player is free.
    void DropLastSelectThing();
    /// Units that a pose has used up.
    void DropLastCookThing(Wuping wp, int num);
    /// The trap or container that was being placed now stands.
    void PutTrapThing();
    /// True when the item went to the wife or the son, or is kept for them.
    bool FamilyNeedEat(Wuping wp);

    // Materials (cailiao) come from the bag first, and then from the camp (yingdi) at which the player stands.
    /// Whether the recipe's materials are there. Remembers it for StartBuildThing.
    bool SureBuildThing(const BuildEnity& enity, engine::Ref<BaseYingdiWupi> yingdi);
    /// Pays for the remembered recipe: materials, tool wear and vital stats.
    void StartBuildThing();
    void RemoveSyncBuildTag();
    /// True when the materials are NOT there, which the player has then been told.
    bool CheckIfLoseCailiao(const WupingCounts& needCailiao);
    void RemoveHandAndYingdiCailiao(const WupingCounts& cailiao);
    /// Raiders take up to `loseNum` units of the kinds in the map, which are appended to `loseSomeThing`. Returns how
    /// many more they want.
    int LoseWupingByAnimalAttack(int loseNum, const WupingCounts& wupingScoreMap, std::string& loseSomeThing);

private:
    struct ItemAction;
    static std::span<const ItemAction> ItemActions();

    static bool LiesOnFloor(Wuping wp);

    void BindScreen(engine::Fields& field);
    void ToggleHandThingList();
    void ShowCount(Wuping wp);
    void ShowTotal();
    void RemoveFloorThing(Wuping wp, int num);
    void ClearSelection();
    void StartPlacing(std::string_view prefab);
    void PlantWithoutPlot();
    bool HandOverToQuest();
    engine::Sequence EndDuanzao();
    void TakeMaterials(const WupingCounts& cailiao, engine::Ref<BaseYingdiWupi> yingdi);

    Bag contents;
    std::map<Wuping, engine::Ref<HandWupingItem>> handThingsItems;
    std::map<Wuping, std::vector<engine::Ref<engine::Object>>> floorThings;
    BagFilter lookOne = BagFilter::All;
    bool isStore = false;
    engine::Ref<HandWupingItem> lastSelectItem;
    Wuping lastSelectWuping = Wuping::None;
    bool canPlantDacaimei = false;  ///< The big-strawberry quest takes a seed without a soil plot.

    std::optional<BuildEnity> currentBuild;
    engine::Ref<BaseYingdiWupi> currentYingdi;
    engine::Vec3 currentPos{0};

    engine::Ref<engine::Text> wupingNumText, wupingNumText2;
    engine::Ref<engine::Image> packageIcon;
    engine::Ref<engine::Object> handWupingList, gridParent, storeBtn, closeBtn, readThing;
    engine::Ref<engine::Widget> packageBtn, storeAllBtn;
    engine::Ref<BagTabs> tabs;
    std::vector<engine::Ref<engine::Object>> actionBtns;  ///< One for each of ItemActions.
    engine::Ref<engine::AudioSource> audioSouce;
    engine::AudioClip addThingNormalClip, addThingMeatClip, addThingMucaiClip, addThingShupiClip, addThingWaterClip;
};
