#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/BuildEnity.h"
#include "engine/scene/Object.h"

namespace engine {
class Group;
}  // namespace engine
class BaseYingdiWupi;
class BuildDetail;
class BuildList;
class NeedCailiaoEnity;

/// The build menu: a button, a bar of seven tabs, their lists of recipe cards and the detail view of one recipe.
/// Lists are numbered from 1. Cailiao are materials. Starting a build is in BuildManagerStart.cpp.
class BuildManager : public engine::Singleton<BuildManager> {
public:
    static constexpr int kListCount = 7;

    void Bind(engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Offers only the recipes with these ids.
    void SetSomeBuildHide(const std::vector<int>& shows);
    /// Offers the two lobster dishes, and points at them a little later.
    void SetLongxiaDinnerEnable();

    /// The menu button: brings back a list that timed out, or else toggles the tab bar.
    void ShowBigMenuBox();
    void ShowBoxList(int list);
    void HideAllItems();
    void ShowBuildDetail(int id);
    /// Closes the detail view.
    void CloseBigMenuBox();
    /// Shows what the detail view lacks, and then closes it.
    void CheckIfLoseCailiao();

    // Re-tint the cards: all, those that need a tool or a fire, or those that use certain materials.
    void ReCountCailiaoIcons();
    void ReCountCailiaoIconsByKnife();
    void ReCountCailiaoBySingle(Wuping wp);
    void ReCountCailiaoByDetail(const tsl::ordered_map<Wuping, int>& cailiao);

    /// Says why the recipe in the detail view cannot be built, or starts it.
    void StartBuild();
    /// Starts the build that the bag has remembered: a ghost of the template, or without one in the player's hands.
    void SyncBuildThing(std::optional<std::string_view> path);
    /// Releases the locks of a build, online. The camp may be none.
    void RemoveSyncBuildTag(engine::Ref<BaseYingdiWupi> yingdi);

    // The training works the menu by these, and points at its parts.
    void TrainMenuBoxCom();
    void TrainShowBox1List();
    void TrainShowBox3List();
    engine::Ref<engine::Object> MenuButton() const { return menuBtn; }
    engine::Ref<engine::Object> Tab(int list) const { return tabs.at(list - 1); }
    /// Scrolled into view. None unless it is in the chosen list.
    engine::Ref<engine::Object> Card(BuildThing thing);
    engine::Ref<engine::Object> BuildButton() const { return buildBtn; }

    std::optional<BuildEnity> buildInfo;  ///< The recipe in the detail view.
    bool isOpen = false;                  ///< The detail view.
    int openTag = 0;                      ///< The chosen list, also while it has timed out; 0 for none.
    int extraThrowNum = 0;                ///< How many more of each throwable the player may hold.

private:
    void MenuBoxCome();
    void HideMenuBox();
    /// A list is chosen and up. Its tabs show above it for as long.
    bool ListShows() const;
    /// A press of the hammer now would put away the list or the tabs that show, as its close button; Escape presses it.
    bool HammerPutsAway() const;
    /// Hides the list and its tabs as the timeout does: the hammer brings them back.
    void PutListAway();
    void ChooseList(int list);
    /// 0 shows none.
    void ShowOnlyList(int list);
    void SetDetailOpen(bool open);
    void TrainShowList(int list);
    engine::Sequence PointAtLobsterDinner();
    /// The cards of the lists, and the pictures of the menu, while it is hidden.
    engine::Sequence MakeListsAhead();
    void ForEachCard(const std::function<void(NeedCailiaoEnity&)>& visit);

    bool CheckCanBuild() const;
    void MakeInPlace();

    engine::Ref<engine::Object> menuBtn, hideBoxBtn, mengban, buildBtn;
    engine::Ref<engine::Group> boxMune;  ///< The tab bar.
    std::array<engine::Ref<engine::Object>, kListCount> tabs;
    std::array<engine::Ref<BuildList>, kListCount> lists;
    engine::Ref<engine::Group> allLists;
    engine::Ref<BuildDetail> buildDetail;

    float selectBoxTime = 0;   ///< Seconds until the tab bar has gone.
    float menuShowTime = 0;    ///< Seconds until an unused list hides.
    bool placedGhost = false;  ///< The ghost that is being placed was put down.
};
