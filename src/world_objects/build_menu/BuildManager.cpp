/*
 * Runs the build menu: the hammer and the tabs choose a list, a card in it opens the detail view,
 * and from there a build starts or the missing materials are shown. openTag is the chosen list,
 * from 1, or 0 for none; it outlives the list's time on screen, so that the hammer can bring the
 * same list back. menuShowTime and selectBoxTime are the seconds left to the list and to the tab
 * bar, and OnFrame runs both down. The training shows its lists through functions of its own,
 * without those timers.
 */
#include "world_objects/build_menu/BuildManager.h"

#include "catalogue/BuildUtil.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Interface.h"
#include "hud/LookAdTipManager.h"
#include "hud/LookDetailNewManager.h"
#include "hud/PointTipNewManager.h"
#include "level/LevelRules.h"
#include "level/entry/GameBeforeEnity.h"
#include "persistence/PrefsUtil.h"
#include "player/PeoplePlayer.h"
#include "player/controls/ActionManager.h"
#include "player/inventory/HandWupingManager.h"
#include "player/voice/PeopleSound.h"
#include "progress/HideTaskManager.h"
#include "progress/TaskManager.h"
#include "world_objects/build_menu/BuildDetail.h"
#include "world_objects/build_menu/BuildList.h"
#include "world_objects/build_menu/NeedCailiaoEnity.h"
#include "world_objects/placing/Training.h"

namespace {

// Seconds.
constexpr float kRestoreListAfter = 2, kTabBarStays = 2.5f, kTabBarFades = 0.5f, kListStays = 15;
constexpr float kPointAtDinnerAfter = 4.5f;

constexpr int kExtraThrowables = 2;
constexpr int kFishingRodId = 19, kLobsterId = 64, kSeafoodDinnerId = 65;
constexpr int kDishList = 5;

/// The steps of the training at which the detail view opens, and what each teaches.
constexpr std::pair<int, BuildThing> kLessons[] = {{TrainStep::BuildCamp, BuildThing::GreenHouse},
                                                   {TrainStep::BuildFire, BuildThing::Fire},
                                                   {TrainStep::MakeTrap, BuildThing::SmallWaterTrap}};

// Empty at every other step, and an empty result equals no recipe when ShowBuildDetail compares
// it.
std::optional<BuildThing> CurrentLesson() {
    for (const auto& [step, thing] : kLessons) {
        if (TrainManager::IsAt(step)) return thing;
    }
    return std::nullopt;
}

/// Of the recipes that a level lists, a few are held back: the lobster and the seafood dinner until the seafood
/// quest asks for them, and for good where that quest does not run.
bool IsHeldBack(int id) {
    // The rod depends on the player alone: the second player does not get it, whatever the quests
    // say.
    if (id == kFishingRodId) return OnlineConstants::IsSecondPlayer();
    if (id != kLobsterId && id != kSeafoodDinnerId) return false;
    // This rule frees the dinner but not the lobster, which still waits for the quest.
    if (id == kSeafoodDinnerId && Level::Rules().seafoodDinnerFree) return false;
    return !Level::HasQuest(HideTask::CookHaixianDacan) ||
           HideTaskManager::instance->GetTaskEnd(HideTask::CookHaixianDacan) <= 0;
}

void PlayBoardSound() {
    PeoplePlayer::instance->Sounds().PlayJiemianBoard();
}

}  // namespace

void BuildManager::Bind(engine::Fields& field) {
    field("menuBtn", menuBtn);
    field("hideBoxBtn", hideBoxBtn);
    field("mengban", mengban);
    field("buildBtn", buildBtn);
    field("boxMune", boxMune);
    field("tabs", tabs);
    field("lists", lists);
    field("allLists", allLists);
    field("buildDetail", buildDetail);
    field.OnClick("menuBtn", [this] { ShowBigMenuBox(); });
    field.OnClick("hideBoxBtn", [this] { HideAllItems(); });
    field.OnClick("mengban", [this] { CloseBigMenuBox(); });
    field.OnClick("closeDetailBtn", [this] { CloseBigMenuBox(); });
    field.OnClick("missingBtn", [this] { CheckIfLoseCailiao(); });
    field.OnClick("buildBtn", [this] { StartBuild(); });
    field.State("isOpen", isOpen);
    field.State("openTag", openTag);
}

void BuildManager::OnCreate() {
    if (PrefsUtil::GetShopThingStatus(ShopThing::ThrowThingAdd2) > 0) extraThrowNum = kExtraThrowables;
    for (int list = 1; list <= kListCount; ++list) {
        // The tabs are numbered from 1, and each action keeps its own copy of the number.
        Tab(list)->Get<engine::Button>()->SetAction(*this, [this, list] { ShowBoxList(list); });
    }
    if (HandWupingManager::instance) {
        // The listener captures nothing and looks the menu up at each change, so a change that
        // comes while there is no menu is passed over.
        HandWupingManager::instance->ListenToContents([](const BagChange& change) {
            if (BuildManager::instance) BuildManager::instance->ReCountCailiaoBySingle(change.kind);
        });
    }
}

void BuildManager::OnStart() {
    After(kRestoreListAfter, [this] {
        const int last = PrefsUtil::GetToolSwitch();
        // A saved 0 means that the player closed the list, and openTag above 0 that a list was
        // chosen during the wait; neither is overruled. The upper bound keeps a saved number from
        // reaching past the lists.
        if (Training::IsOn() || last < 1 || last > kListCount || openTag > 0) return;
        openTag = last;
        menuShowTime = kListStays;
        ShowOnlyList(openTag);
    });
}

void BuildManager::OnFrame() {
    // A ghost to the player's left would be under the list and the tabs, out of reach.
    const bool placing = PeoplePlayer::instance->Arms().IsPlacing();
    allLists->takesPointer = boxMune->takesPointer = !placing;
    allLists->alpha = placing ? 0 : 1;
    // What was put down stands where the list would come back over it; the hammer brings the list back. A ghost that
    // was given up leaves the list as it was.
    if (placing) {
        // Remembered over the whole of the placing, because the frame that sees it end can no
        // longer tell. The exchange below clears it even when no list shows, so that an old
        // placement cannot put away a list opened later.
        placedGhost = placedGhost || PeoplePlayer::instance->Pending().IsAny();
    } else if (std::exchange(placedGhost, false) && ListShows()) {
        PutListAway();
    }

    const float dt = engine::Time::Delta();
    // The tabs head the list that shows, and fade only once it has gone. A tab that is held keeps them up until it is
    // let go: had they gone meanwhile, its click would have gone with them.
    const bool tabHeld = !Training::IsOn() && std::ranges::any_of(tabs, [](const engine::Ref<engine::Object>& tab) {
        return tab->Get<engine::Button>()->IsHeld();
    });
    // This refills the tab bar's time in every frame, so its countdown only gets anywhere once the
    // list has gone and no tab is held.
    if (ListShows() || tabHeld) MenuBoxCome();
    boxMune->alpha = 1;
    if (selectBoxTime > 0) {
        selectBoxTime -= dt;
        // Full until the last half second, then falling evenly: with 0.25 seconds left, alpha is
        // 0.5.
        boxMune->alpha = std::min(selectBoxTime / kTabBarFades, 1.f);
        if (selectBoxTime <= 0) HideMenuBox();
    }
    // Comes after the fade, which would otherwise make the bar visible again over a ghost.
    if (placing) boxMune->alpha = 0;
    if (!Training::IsOn() && menuShowTime > 0) {
        // Browsing a long list, or pressing a tab, is using it.
        const bool used = tabHeld || (openTag > 0 && lists[openTag - 1]->WasScrolled());
        // Use gives the full 15 seconds back rather than adding to what is left.
        menuShowTime = used ? kListStays : menuShowTime - dt;
        if (menuShowTime <= 0) {
            ShowOnlyList(0);
            // The bar's time was refilled earlier in this same frame, to nearly 2.5 seconds.
            // Cutting it to 0.5 starts the fade at once, so the bar goes soon after its list.
            selectBoxTime = std::min(selectBoxTime, kTabBarFades);
        }
    }
    // Set only while a press of the hammer would put something away, not while it would bring
    // something up.
    menuBtn->Get<engine::Button>()->cancels = !placing && HammerPutsAway();
}

// In spite of the name, the ids given are those to show. IsHeldBack is asked only now, so a recipe
// that a quest frees later has to be added through Offer.
void BuildManager::SetSomeBuildHide(const std::vector<int>& shows) {
    for (const auto& list : lists) {
        list->SetOffered([&](int id) { return std::ranges::count(shows, id) > 0 && !IsHeldBack(id); });
    }
    Start(MakeListsAhead());
}

engine::Sequence BuildManager::MakeListsAhead() {
    // Once the rest of the interface has been shown, whose pictures the icons may share: a frame takes the first
    // picture made that is near enough in size, and the one that the rest of the interface made is the one it showed.
    while (GameBeforeEnity::IsDown()) co_await engine::NextFrame();
    co_await engine::NextFrame();
    // One list to a frame spreads the work. A list that was opened in the meantime already has its
    // cards and is skipped.
    for (const auto& list : lists) {
        list->MakeCardsAhead();
        co_await engine::NextFrame();
    }
    // Their icons are many, and a list that first shows them would wait a frame long for them.
    engine::Interface::Preload(Owner());
}

void BuildManager::SetLongxiaDinnerEnable() {
    if (!Level::HasQuest(HideTask::CookHaixianDacan) || OnlineConstants::IsSecondPlayer()) return;
    // Both go in without asking IsHeldBack again. If the dish list is active, each call makes its
    // cards anew at once.
    lists[kDishList - 1]->Offer(kLobsterId);
    lists[kDishList - 1]->Offer(kSeafoodDinnerId);
    Start(PointAtLobsterDinner());
}

engine::Sequence BuildManager::PointAtLobsterDinner() {
    co_await engine::Seconds(kPointAtDinnerAfter);
    // Card searches only the open list, so the dish list has to be chosen first. If the recipe is
    // not found there a frame later, no tip is given.
    ChooseList(kDishList);
    co_await engine::NextFrame();
    if (const auto card = Card(BuildThing::CookHaixianDacan)) {
        PointTipNewManager::instance->GiveThePointTip(card->Get<engine::Widget>(), PointTipTime::NormalTime);
    }
}

void BuildManager::ShowBigMenuBox() {
    if (Training::IsOn()) return;
    // The order of the cases matters. A list that ran out of time comes back, even while the tabs
    // still fade; a list that shows is put away; tabs without a list are hidden; and with nothing
    // up, the tabs come.
    if (openTag > 0 && menuShowTime <= 0) {
        MenuBoxCome();
        ChooseList(openTag);
        PlayBoardSound();
    } else if (ListShows()) {
        PutListAway();
    } else if (selectBoxTime > 0) {
        HideMenuBox();
    } else {
        MenuBoxCome();
    }
}

void BuildManager::MenuBoxCome() {
    // Calling this again while the bar is up restarts its time and undoes a fade that has begun.
    selectBoxTime = kTabBarStays;
    boxMune->alpha = 1;
    boxMune->Owner().SetActive(true);
}

bool BuildManager::ListShows() const {
    return !Training::IsOn() && openTag > 0 && menuShowTime > 0;
}

bool BuildManager::HammerPutsAway() const {
    // While the tabs fade after their list ran out, selectBoxTime is still above 0, yet a press
    // would bring the list back. With openTag 3, menuShowTime 0 and selectBoxTime 0.3, the answer
    // must therefore be false.
    const bool listTimedOut = openTag > 0 && menuShowTime <= 0;
    return !Training::IsOn() && !listTimedOut && (ListShows() || selectBoxTime > 0);
}

void BuildManager::PutListAway() {
    // openTag and the saved choice stay as they are, so the next press of the hammer brings this
    // list back. HideAllItems is the one that forgets them.
    menuShowTime = 0;
    ShowOnlyList(0);
    HideMenuBox();
}

void BuildManager::HideMenuBox() {
    selectBoxTime = 0;
    boxMune->Owner().SetActive(false);
}

void BuildManager::ShowBoxList(int list) {
    if (Training::IsOn()) return;
    MenuBoxCome();
    ChooseList(list);
    PlayBoardSound();
}

void BuildManager::ChooseList(int list) {
    // Only a change of list closes the detail view and saves the choice; choosing the same list
    // again just renews its time.
    if (std::exchange(openTag, list) != list) {
        SetDetailOpen(false);
        PrefsUtil::SetToolSwitch(list);
    }
    menuShowTime = kListStays;
    ShowOnlyList(list);
}

void BuildManager::HideAllItems() {
    if (Training::IsOn()) return TrainShowList(0);
    openTag = 0;
    menuShowTime = 0;
    // The tab bar is left to run out by itself, since selectBoxTime is not touched.
    ShowOnlyList(0);
    PrefsUtil::SetToolSwitch(0);
}

// With 0 it hides every list. For any other number openTag must already be set to it, because the
// recount at the end works on the list that openTag names, after SetShown has made its cards.
void BuildManager::ShowOnlyList(int list) {
    for (int each = 1; each <= kListCount; ++each) {
        lists[each - 1]->SetShown(each == list);
        Tab(each)->Find("Chosen")->SetActive(each == list);
    }
    hideBoxBtn->SetActive(list > 0 && !Training::IsOn());
    if (list > 0) ReCountCailiaoIcons();
}

void BuildManager::ShowBuildDetail(int id) {
    PeoplePlayer& player = *PeoplePlayer::instance;
    // During the training, the detail view opens only at the steps that teach a recipe.
    if (Training::IsOn() && !CurrentLesson()) return;
    if (player.Walk().IsSteered() || player.DoingSomething()) return;
    // Stored before it is checked, so an unknown id also clears the recipe of an earlier view.
    buildInfo = BuildUtil::GetBuildEnity(id);
    if (!buildInfo) return;

    // The pointer has done its work once the recipe of the lesson is opened; opening another one
    // leaves it up.
    if (CurrentLesson() == buildInfo->buildThing) PointTipNewManager::instance->SetDisable();
    buildDetail->Show(*buildInfo);
    player.ToIdle();
    SetDetailOpen(true);
    TaskManager::instance->HideTaskBig();
    PlayBoardSound();
    // Reading a recipe counts as use of the list behind it, from the moment the view opens.
    menuShowTime = kListStays;
}

void BuildManager::CloseBigMenuBox() {
    // An open tip takes the first press for itself: it closes, and the detail view stays until the
    // next one.
    if (LookAdTipManager::instance && LookAdTipManager::instance->tipOpen)
        return LookAdTipManager::instance->CloseTip();
    PeoplePlayer::instance->ToIdle();
    PeoplePlayer::instance->Walk().SetCanMove(true);
    SetDetailOpen(false);
}

void BuildManager::SetDetailOpen(bool open) {
    isOpen = open;
    mengban->SetActive(open);
    buildDetail->Owner().SetActive(open);
}

void BuildManager::CheckIfLoseCailiao() {
    const WupingCounts missing = buildDetail->MissingMaterials();
    // With nothing missing the view stays open, and no message is shown.
    if (missing.empty()) return;
    LookDetailNewManager::instance->NeedWuping(missing);
    CloseBigMenuBox();
}

// Visits the chosen list alone, even if its time has run out. The others need no visit, because
// ShowOnlyList recounts a list when it comes up.
void BuildManager::ForEachCard(const std::function<void(NeedCailiaoEnity&)>& visit) {
    if (openTag == 0) return;
    for (const auto& card : lists[openTag - 1]->cards) visit(*card);
}

void BuildManager::ReCountCailiaoIcons() {
    // This recount does not depend on a list being chosen, unlike the one for the cards.
    ActionManager::instance->ReCountHuobaCailiao();
    ForEachCard(&NeedCailiaoEnity::CheckVisible);
}

void BuildManager::ReCountCailiaoIconsByKnife() {
    ForEachCard(&NeedCailiaoEnity::CheckVisibleByKnife);
}

void BuildManager::ReCountCailiaoBySingle(Wuping wp) {
    ActionManager::instance->ReCountHuobaCailiaoBySingle(wp);
    ForEachCard([wp](NeedCailiaoEnity& card) { card.CheckVisibleBySingle(wp); });
}

void BuildManager::ReCountCailiaoByDetail(const WupingCounts& cailiao) {
    ActionManager::instance->ReCountHuobaCailiaoByDetail(cailiao);
    ForEachCard([&](NeedCailiaoEnity& card) { card.CheckVisibleByCailiao(cailiao); });
}

void BuildManager::TrainMenuBoxCom() {
    if (!Training::IsOn()) return;
    // selectBoxTime is not started here: as long as it is 0, OnFrame neither fades nor hides the
    // bar, and it stays until TrainShowList puts it away.
    boxMune->alpha = 1;
    boxMune->Owner().SetActive(true);
}

void BuildManager::TrainShowBox1List() {
    TrainShowList(1);
}

void BuildManager::TrainShowBox3List() {
    TrainShowList(3);
}

void BuildManager::TrainShowList(int list) {
    if (!Training::IsOn()) return;
    HideMenuBox();
    // Neither the list's timer nor the saved choice is set, so the training leaves the player's
    // own last list alone.
    openTag = list;
    ShowOnlyList(list);
}

// Finding a card also scrolls its list to it, so that a pointer given to the result has something
// visible to point at. The result is empty when no list is chosen or the open one does not offer
// the recipe.
engine::Ref<engine::Object> BuildManager::Card(BuildThing thing) {
    if (openTag == 0) return {};
    BuildList& list = *lists[openTag - 1];
    const auto card = std::ranges::find(list.cards, thing, [](const auto& each) { return each->buildThing; });
    if (card == list.cards.end()) return {};
    list.Reveal(**card);
    return (*card)->Owner();
}
