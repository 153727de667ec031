#include "ui/title/HomeManager.h"

#include "account/AccountUtil.h"
#include "account/RankingUtil.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "core/PrefabUtil.h"
#include "core/Settings.h"
#include "engine/Basics.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "online/OnlineConnectManager.h"
#include "persistence/PrefsUtil.h"
#include "ui/account/AccountBackupManager.h"
#include "ui/account/AccountLoginManager.h"
#include "ui/menus/IndexSettingsManager.h"
#include "ui/title/TitleBoards.h"
#include "ui/youth/PeopleModeManager.h"

namespace {

namespace Platform = engine::Platform;

constexpr float kTalkDelay = 3;
constexpr int kDaysWorthABackup = 5;

/// The iPhone's tracking question. Nothing depends on the answer.
void AskAboutTracking() {
    if (Platform::TrackingStatus() != Platform::Tracking::NotAsked) return;
    Platform::RequestTracking(
        [](Platform::Tracking status) { fmt::print("ATT status :{}\n", static_cast<int>(status)); });
}

/// Each language's help line names another way to reach us.
const std::string& HelpContact() {
    if (GameData::lang == Language::English) return Settings::communityChatUrl;
    return GameData::lang == Language::Chinese ? Settings::QQGroupNumber : Settings::supportAddress;
}

}  // namespace

void HomeManager::Bind(engine::Fields& field) {
    MenuScene::Bind(field);
    field("mengban", mengban);
    field("englishTitle", englishTitle);
    field("chineseTitle", chineseTitle);
    field("homeTipObj", homeTipObj);
    field("versionText", versionText);
    field("faqTipText", faqTipText);
    field("androidTip", androidTip);
    field("androidNeedHide", androidNeedHide);
    field("peopleModeObj", peopleModeObj);
    field("yearOldTip", yearOldTip);
    field("shilingTip", shilingTip);
    field("storeBadgeObj", storeBadgeObj);
    field("zanBtnObj", zanBtnObj);
    field("newVersionObj", newVersionObj);
    field("lumbriteVersionObj", lumbriteVersionObj);
    field("lumbriteText", lumbriteText);
    field("nowifiObj", nowifiObj);
    field("eventObj", eventObj);
    field("eventText", eventText);
    field.Optional("autoBackupObj", autoBackupObj);
    field("accountBtn", accountBtn);
    field.Optional("onlineBtn", onlineBtn);
    field("mustUpdateVersion", mustUpdateVersion);

    field.OnClick("StartBtn", [this] { LeaveFor("ChoseLevel"); });
    field.OnClick("SettingsBtn", [this] { OpenSetting(); });
    field.OnClick("AccountBtn", [this] { OpenAccountBorad(); });
    field.OnClick("OnlineBtn", [this] {
        PlayJiemianSound();
        OnlineConnectManager::instance->OpenBoard();
    });
    field.OnClick("QuitBtn", engine::Quit);
    field.OnClick("Mengban", [this] { CloseSetting(); });
    field.OnClick("AndroidTip", [this] { OpenAndroidTip(); });
    field.OnClick("CloseAndroidTipBtn", [this] { CloseAndroidTip(); });
    field.OnClick("AndroidTipManager/OkBtn", [this] {
        CloseAndroidTip();
        CloseSetting();
    });
    field.OnClick("PeopleModeObj", [] { PeopleModeManager::instance->OpenChoseBoard(); });
    field.OnClick("YearOldTip", [this] { shilingTip->SetActive(true); });
    field.OnClick("ShilingTip/OkBtn", [this] { shilingTip->SetActive(false); });
    field.OnClick("FaqTipText", [] { TelegaramManager::instance->OpenTelegaram(); });
    field.OnClick("TryPlayBtn", [this] { lumbriteVersionObj->SetActive(false); });
    field.OnClick("NowifiObj/OkBtn", [this] { CheckGameUpdate(); });
    field.OnClick("EventObj", [] { Platform::OpenUrl(GameData::qarvActiveUrl.value_or("")); });
    for (const auto button : {"ZanBtnObj", "NewVersionObj", "DownloadBtn"}) {
        field.OnClick(button, RankingUtil::GoToTheGameAppStore);
    }
}

void HomeManager::OnCreate() {
    MenuScene::OnCreate();
    versionText->text = Constants::VersionName;
    CheckAndroidTipShow();

    const bool limitsMinors = RankingUtil::NeedPeopleMode();
    peopleModeObj->SetActive(limitsMinors);
    yearOldTip->SetActive(limitsMinors);
    if (limitsMinors) PeopleModeManager::instance->ShowPeopleMode();

    const bool otherChineseStore = RankingUtil::IsCNAndroid() && !RankingUtil::IsCNAndroidWithLumbrite();
    zanBtnObj->SetActive(!otherChineseStore && !RankingUtil::GetAppStoreUrl().empty());
    storeBadgeObj->SetActive(RankingUtil::IsCNAndroidWithLumbrite());
    accountBtn->SetActive(Settings::HttpUrl.has_value());
    if (onlineBtn) onlineBtn->Owner().SetActive(Settings::HttpUrl.has_value());
    CheckOnlineOpen();
}

void HomeManager::OnStart() {
    OnlineConnectManager::instance->beginLogin = [] {
        AccountLoginManager::instance->InitForOnine([] { OnlineConnectManager::instance->OpenBoard(); });
    };
    OnlineConnectManager::instance->refreshTitle = CheckOnlineOpen;
    AskAboutTracking();
    PrefabUtil::CreateHomeMusic();
    if (!GameData::homeTalkTip) After(kTalkDelay, [this] { homeTipObj->SetActive(true); });
    CheckGameUpdate();
    CheckAutoBackupTipShow();
}

void HomeManager::OnFrame() {
    if (!engine::Input::WasKeyPressed(engine::Key::Escape)) return;
    if (mengban->IsActive()) CloseSetting();
    shilingTip->SetActive(false);
    TelegaramManager::instance->CloseTeleGaram();
}

void HomeManager::ResetLanguageText() {
    englishTitle->SetActive(GameData::lang == Language::English);
    chineseTitle->SetActive(GameData::lang != Language::English);
    ShowHelpLine();
}

void HomeManager::CloseSetting() {
    PlayCancelSound();
    mengban->SetActive(false);
    IndexSettingsManager::instance->CloseIndex();
    AndroidTipManager::instance->CloseBoard();
}

void HomeManager::CheckOnlineOpen() {
    OnlineConstants::CanOnline = PrefsUtil::GetOnlineOpenStatus();
    if (instance && instance->onlineBtn) instance->onlineBtn->alpha = OnlineConstants::CanOnline ? 1 : 0.5f;
}

void HomeManager::OpenSetting() {
    PlayJiemianSound();
    mengban->SetActive(true);
    IndexSettingsManager::instance->OpenIndex();
}

void HomeManager::OpenAccountBorad() {
    PlayJiemianSound();
    if (GameData::accountInfo) return AccountBackupManager::instance->OpenBackupBoard();
    AccountLoginManager::instance->Init();
}

void HomeManager::OpenAndroidTip() {
    PlayJiemianSound();
    mengban->SetActive(true);
    AndroidTipManager::instance->OpenBoard();
}

void HomeManager::CheckAndroidTipShow() {
    for (const auto& object : androidNeedHide) object->SetActive(!Platform::IsAndroid());
    androidTip->SetActive(Platform::IsAndroid() && PrefsUtil::GetAndroidTip() <= 0);
    ShowHelpLine();
}

void HomeManager::CloseAndroidTip() {
    PrefsUtil::SetAndroidTipClose();
    CheckAndroidTipShow();
}

void HomeManager::ShowHelpLine() {
    faqTipText->text = LangUtil::GetValue(LangKey::HomeFaqTip);
    faqTipText->Owner().SetActive(!androidTip->IsActiveSelf() && !HelpContact().empty());
}

void HomeManager::CheckAutoBackupTipShow() {
    if (!autoBackupObj || !Settings::HttpUrl || AccountUtil::CheckLastBackupDay()) return;
    bool playedLong = false, changed = false;
    for (const auto& [level, info] : Constants::sceneInfoMap) {
        if (PrefsUtil::GetLevelStatus(level) < PrefsUtil::kLevelStarted) continue;
        playedLong |= PrefsUtil::GetGameLevelDay(level) >= kDaysWorthABackup;
        changed |= PrefsUtil::LevelCanBackup(level);
    }
    autoBackupObj->SetActive(playedLong && changed);
}
