/*
 * Runs level select: it tries the save database on creation, fills the counters and sets the
 * scroll position on start, and then opens and closes menu screens on clicks. OnStart relies on
 * OnCreate, which finds the task count and any database fault that it shows. Screens go through
 * Open, which records the current one in `lastIndex`, and CloseIndex, which the dimmer and the
 * back key share. SpendGold refreshes the gold counter itself; other changes of the balance need a
 * call to ResetGoldNum.
 */
#include "ui/menus/SelectManager.h"

#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "core/PrefabUtil.h"
#include "core/tables/LevelTables.h"
#include "engine/Basics.h"
#include "engine/platform/Platform.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "ui/account/AccountLoginManager.h"
#include "ui/menus/BaseIndex.h"
#include "ui/menus/ChoseTipManager.h"
#include "ui/menus/SceneItem.h"

namespace {

constexpr float kSecondsPerMinute = 60;
constexpr int kFirstMiddleLevel = 5, kFirstLateLevel = 9;
constexpr float kMiddleOfStrip = 0.65f;

}  // namespace

void SelectManager::Bind(engine::Fields& field) {
    MenuScene::Bind(field);
    field("goldNumText", goldNumText);
    field("taskNumText", taskNumText);
    field("sosNumText", sosNumText);
    field("mengBanObj", mengBanObj);
    field("scenesObjs", scenesObjs);
    field("sceneItems", sceneItems);
    field("openDituClip", openDituClip);
    field("sceneDetailIndex", sceneDetailIndex);
    field("taskIndex", taskIndex);
    field("sosIndex", sosIndex);
    field("rankingIndex", rankingIndex);
    field.OnClick("RankingBtn", [this] { OpenRankingIndex(); });
    field.OnClick("TaskBtn", [this] { OpenTaskIndex(); });
    field.OnClick("SosBtn", [this] { OpenOnlineSosMoney(); });
    field.OnClick("MengBanObj", [this] { CloseIndex(); });

    const auto bindScreen = [&](std::string_view key, engine::Ref<BaseIndex>& screen, std::string_view button) {
        // The field must be filled before the click is bound, because the handler captures its own
        // copy of the reference at that moment.
        field(key, screen);
        field.OnClick(button, [this, screen] { Open(screen); });
    };
    bindScreen("settingsIndex", settingsIndex, "SettingsBtn");
    bindScreen("shopIndex", shopIndex, "ShopBtn");
    bindScreen("tinengIndex", tinengIndex, "TinengBtn");
    bindScreen("foodIndex", foodIndex, "FoodBtn");
    bindScreen("toolIndex", toolIndex, "ToolBtn");
    bindScreen("catchIndex", catchIndex, "CatchBtn");
    bindScreen("trapIndex", trapIndex, "TrapBtn");
    bindScreen("plantIndex", plantIndex, "PlantBtn");
    field.State("lastIndex", lastIndex);
    // The scroll position is read just for inspection and when the list is bound; otherwise 0 is
    // reported.
    field.State("scrolled", scenesObjs && field.IsInspecting() ? scenesObjs->Progress() : 0);
}

void SelectManager::OnCreate() {
    MenuScene::OnCreate();
    OpenDatabase();
    childCantDeepPlay = RankingUtil::NeedPeopleMode() && !PrefsUtil::GetPeopleMode();
    // The count goes on from the stored minutes, so time from earlier visits is kept.
    if (childCantDeepPlay) childPlayMin = PrefsUtil::GetChildModeTimeMinute();
}

void SelectManager::OnStart() {
    GameData::homeTalkTip = true;
    PrefabUtil::CreateHomeMusic();
    PrefabUtil::CreatePolyAds();
    ResetGoldNum();
    taskNumText->text = std::to_string(finishTaskNum);
    SetSosTicketNum();
    ScrollToLastLevel();
    if (!databaseUsable) ChoseTipManager::instance->ShowDatabaseFault();
}

void SelectManager::OnFrame() {
    if (!childCantDeepPlay) return;
    // Real time is counted down from 60 seconds. At zero one more minute is stored and the
    // countdown starts afresh, so a stay of 150 seconds adds two minutes.
    childModeTimeBet -= engine::Time::RealDelta();
    if (childModeTimeBet > 0) return;
    childModeTimeBet = kSecondsPerMinute;
    PrefsUtil::SetChildModeTimeMinute(++childPlayMin);
}

void SelectManager::OpenSceneDetail(int level) {
    if (Constants::sceneInfoMap.contains(level)) Open(sceneDetailIndex, level);
}

bool SelectManager::CloseIndex() {
    // A screen that may not be closed still answers true. The back key would otherwise take false
    // to mean that nothing is open and leave for the title.
    if (lastIndex && !lastIndex->canClose) return true;
    mengBanObj->SetActive(false);
    if (!lastIndex) return false;
    // `lastIndex` is emptied before the screen's own CloseIndex runs, so a call back into this
    // method from there would find nothing open.
    std::exchange(lastIndex, nullptr)->CloseIndex();
    PlayCancelSound();
    return true;
}

void SelectManager::ResetGoldNum() {
    goldNumText->text = std::to_string(PrefsUtil::GetGoldLuoboNum());
}

void SelectManager::SpendGold(int price) {
    PrefsUtil::AddGoldLuoboNum(-price);
    ResetGoldNum();
    ChoseTipManager::instance->PlayGoldSound();
}

void SelectManager::CallBackWatchAd() {
    ChoseTipManager::instance->ShowText("!", 0.5f);
    PrefsUtil::SetSosTicketCount(PrefsUtil::GetSosTicketCount() + 1);
    sosIndex->ShowTicketNum();
    SetSosTicketNum();
}

void SelectManager::SyncResetLevel(int targetLevel) {
    for (const auto& card : sceneItems) card->SyncReWriteLevelNumData(targetLevel);
}

void SelectManager::ResetLanguageText() {
    for (const auto& card : sceneItems) card->SetSceneNameByLang();
}

void SelectManager::OpenDatabase() {
    databaseUsable = SqliteUtil::InitDb();
    if (!databaseUsable) return;
    try {
        // A signature that is already in GameData is kept and not read again. An error in either
        // query marks the database unusable, but control still reaches CloseDb.
        if (engine::Platform::IsAndroid() && !GameData::dbSign) GameData::dbSign = SqliteUtil::GetDbSign();
        finishTaskNum = SqliteUtil::GetFinishTaskCount();
    } catch (const DatabaseError&) {
        databaseUsable = false;
    }
    SqliteUtil::CloseDb();
}

void SelectManager::ScrollToLastLevel() {
    const int level = PrefsUtil::GetLastPlayLevel();
    // Levels below 5 leave the strip where it is, 5 to 8 move it to 0.65, and from 9 on it goes to
    // the end. Level 7, for example, gives 0.65.
    if (level >= kFirstMiddleLevel) scenesObjs->SetProgress(level >= kFirstLateLevel ? 1 : kMiddleOfStrip);
}

void SelectManager::SetSosTicketNum() {
    sosNumText->text = std::to_string(PrefsUtil::GetSosTicketCount());
}

void SelectManager::Open(engine::Ref<BaseIndex> screen, std::optional<int> level) {
    try {
        // This tests whether a level was passed, not its value, so level 0 would also go to
        // OpenIndexByInt.
        level ? screen->OpenIndexByInt(*level) : screen->OpenIndex();
    } catch (const DatabaseError&) {
        return ChoseTipManager::instance->ShowDatabaseFault();
    }
    // Reached just when the screen opened without a database error, so a failed opening neither
    // shows the dimmer nor gets recorded in `lastIndex`.
    mengBanObj->SetActive(true);
    lastIndex = screen;
    level ? Play(openDituClip) : PlayJiemianSound();
}

void SelectManager::OpenTaskIndex() {
    // With no finished tasks, which is also the count when the database could not be opened, the
    // button does nothing.
    if (finishTaskNum != 0) Open(taskIndex);
}

void SelectManager::OpenOnlineSosMoney() {
    if (!OnlineConstants::CanOnline) return ChoseTipManager::instance->ShowText(LangKey::PleaseOpenOnline, 2.5f);
    Open(sosIndex);
}

void SelectManager::OpenRankingIndex() {
    if (!GameData::accountInfo) {
        if (AccountLoginManager::instance) AccountLoginManager::instance->Init();
        return;
    }
    Open(rankingIndex);
}
