/*
 * Runs the board on which a signed-in player backs up levels to the server, applies for an import,
 * carries it out or cancels it, edits the account and binds a mail address. The main buttons lead
 * to methods that check the state and start a Request coroutine, which posts a form, waits and
 * updates GameData::myBackupInfo or the panels. The status in that shared record decides, through
 * LoadMyBackupInfo and ShowButtons, what is offered. backuping, importing and posting hold off a
 * second job, so whichever coroutine ends a job must clear what was set.
 */
#include "ui/account/AccountBackupManager.h"

#include <fmt/format.h>

#include "account/AccountUtil.h"
#include "account/GameServer.h"
#include "account/RankingUtil.h"
#include "catalogue/BuildUtil.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/tables/LevelTables.h"
#include "core/tables/Releases.h"
#include "engine/Basics.h"
#include "engine/Strings.h"
#include "level/AccountBackup.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "ui/account/AccountLoginManager.h"
#include "ui/account/MessageLine.h"
#include "ui/title/HomeManager.h"

namespace {

// Counted in characters, not bytes; UpdateAccount decodes the password before it measures it.
constexpr size_t kMinPassword = 6;
constexpr size_t kMostNameShown = 32, kMostReasonShown = 200;
// The server's msg when it refuses the signature of a form. RequestListBackup and RequestUpdate
// answer it with ForcedSignOut instead of an error text.
constexpr std::string_view kSignNotMatch = "SignNotMatch";
/// A backup is worth keeping once a level has lasted this many days.
constexpr int kDaysWorthABackup = 5;
// Percentages. The levels of a backup share 90: four changed levels add 90 / 4 = 22 each, 88
// together, because the division drops the remainder. The result text then replaces the figure.
constexpr int kBackupMainProgress = 5, kAcceptedProgress = 10, kLevelsProgress = 90, kCancelProgress = 50;
constexpr float kResultSeconds = 3;
constexpr float kBoxPadding = 15;

const engine::Color kBackupingColor{0, 0.8f, 0, 1}, kCheckingColor{1, 0, 0, 1}, kCanImportColor{0, 0.8f, 1, 1},
    kUnpassColor{0.5f, 0.5f, 0.5f, 1};
const engine::Color kButtonColor{0.16f, 0.24f, 0, 1}, kButtonLabelColor{1, 1, 0.5f, 1};
const engine::Color kNeverSavedColor{1, 0.75f, 0, 1};
constexpr float kFaded = 0.4f, kNotStarted = 0.5f;

/// The levels in the order of the level select.
std::vector<int> Levels() {
    // The map's own order fixes which grid item shows which level, so LoadMyBackupInfo can reuse
    // its items by index.
    std::vector<int> levels;
    for (const auto& [level, info] : Constants::sceneInfoMap) levels.push_back(level);
    return levels;
}

bool Started(int level) {
    return PrefsUtil::GetLevelStatus(level) > PrefsUtil::kLevelOpen;
}

/// Both faded, or both at full strength; the label is the button's only text.
void DrawButton(const engine::Ref<engine::Object>& button, bool allowed) {
    // Only the colours change and nothing here stops clicks, which is why SubmitBackUp,
    // OpenApplyBoard and ImportBackup test their own flags again.
    const float alpha = allowed ? 1 : kFaded;
    if (const auto image = button->Get<engine::Image>())
        image->color = {kButtonColor.r, kButtonColor.g, kButtonColor.b, alpha};
    if (const auto label = button->Find("Label")) {
        if (const auto text = label->Get<engine::Text>())
            text->color = {kButtonLabelColor.r, kButtonLabelColor.g, kButtonLabelColor.b, alpha};
    }
}

engine::Ref<engine::Text> TextBelow(const engine::Ref<engine::Object>& object) {
    return object->GetInChildren<engine::Text>();
}

}  // namespace

void BackupItem::Bind(engine::Fields& field) {
    field("sceneBackImage", sceneBackImage);
    field("sceneImage", sceneImage);
    field("attackIcon", attackIcon);
    field("backDayObj", backDayObj);
    field("myDayObj", myDayObj);
    field("warmToBackupObj", warmToBackupObj);
    field("backDayText", backDayText);
    field("myDayText", myDayText);
    field("warmText", warmText);
}

// ShowSceneDetail paints the day text in the warning colour for a level never saved, and needs the
// original colour to undo that when the item is filled again.
void BackupItem::OnCreate() {
    dayColor = backDayText->color;
}

// The pointer leads into infos and holds only while that vector is alive and unchanged. Null means
// the cloud has no copy of the level.
const BackupInfo* BackupItem::GetTheLevelBackup(int level, const std::vector<BackupInfo>& infos) {
    const auto found = std::ranges::find(infos, level, &BackupInfo::level);
    return found == infos.end() ? nullptr : &*found;
}

// A level that has a backup or was started here shows the backup's day, or 0 when there is no
// backup, and next to it the own day if the two differ: backup 12 and own 15 show both, 12 and 12
// show one number. A level backed up but not started here hides the own day. An open level with
// neither shows the warning, and a locked one is only faded.
void BackupItem::ShowSceneDetail(int level, const std::vector<BackupInfo>& infos) {
    sceneImage->sprite = BuildUtil::GetSceneSprite(level);
    const int state = PrefsUtil::GetLevelStatus(level);
    const BackupInfo* backup = GetTheLevelBackup(level, infos);
    const bool started = state > PrefsUtil::kLevelOpen;
    if (backup || started) {
        sceneBackImage->color.a = sceneImage->color.a = 1;
        warmToBackupObj->SetActive(false);
        backDayObj->SetActive(true);
        backDayText->color = dayColor;
        backDayText->text = backup ? std::to_string(backup->dayNum) : "0";
        attackIcon->Owner().SetActive(backup != nullptr);
        if (backup) attackIcon->sprite = BuildUtil::GetAnimalAttackSprite(backup->attackLevel);
        const int day = PrefsUtil::GetGameLevelDay(level);
        myDayObj->SetActive(started && (!backup || backup->dayNum != day));
        myDayText->text = std::to_string(day);
        return;
    }
    sceneBackImage->color.a = sceneImage->color.a = kNotStarted;
    myDayObj->SetActive(false);
    attackIcon->Owner().SetActive(false);
    const bool open = state == PrefsUtil::kLevelOpen;
    backDayObj->SetActive(open);
    warmToBackupObj->SetActive(open);
    if (!open) return;
    backDayText->text = "!!!";
    backDayText->color = kNeverSavedColor;
    warmText->text = LangUtil::GetValue(LangKey::NeedSaveAndBackup);
}

void AccountBackupManager::Bind(engine::Fields& field) {
    field("pageClip", pageClip);
    field("backImage", backImage);
    field("backUpObj", backUpObj);
    field("nameText", nameText);
    field("backupLoadText", backupLoadText);
    field("backupGrid", backupGrid);
    field("backGoldText", backGoldText);
    field("myGoldText", myGoldText);
    field("backGoldBox", backGoldBox);
    field("myGoldBox", myGoldBox);
    field("jinduBox", jinduBox);
    field("jinduText", jinduText);
    field("doBackupBtn", doBackupBtn);
    field("doApplyImportBtn", doApplyImportBtn);
    field("doImportBtn", doImportBtn);
    field("backupStatusText", backupStatusText);
    field("backupStatusImage", backupStatusImage);
    field("backupNoPassReasonText", backupNoPassReasonText);
    field("backupNoPassReasonBox", backupNoPassReasonBox);
    field("applyBoxObj", applyBoxObj);
    field("applyChangePhoneBtn", applyChangePhoneBtn);
    field("applyDeleteGameBtn", applyDeleteGameBtn);
    field("applyFileLoseBtn", applyFileLoseBtn);
    field("otherReasonBtn", otherReasonBtn);
    field("cancelImportBtn", cancelImportBtn);
    field("reasonField", reasonField);
    field("reasonDetailObj", reasonDetailObj);
    field("reasonDetailText", reasonDetailText);
    field("applyErrorText", applyErrorText);
    field("applyLoadingImage", applyLoadingImage);
    field("lastBackupTimeObj", lastBackupTimeObj);
    field("lastBackupTimeText", lastBackupTimeText);

    field("updateAccountObj", updateAccountObj);
    field("updateUserName", updateUserName);
    field("updateNickName", updateNickName);
    field("updatePassword", updatePassword);
    // Differs from updateNickName only in case: this one is the input that UpdateAccount reads,
    // while the other just shows the current name.
    field("updateNickname", updateNickname);
    field("updateInputErrorText", updateInputErrorText);
    field("updateLoadingImage", updateLoadingImage);
    field("bindMailObj", bindMailObj);
    field("inputMail", inputMail);
    field("errorMailText", errorMailText);
    field("emailLoadingImage", emailLoadingImage);
    field("mailStepObj1", mailStepObj1);
    field("mailStepObj2", mailStepObj2);
    field("pleaseInputEmailText", pleaseInputEmailText);

    field.OnClick("DoBackupBtn", [this] { SubmitBackUp(); });
    field.OnClick("DoApplyImportBtn", [this] { OpenApplyBoard(); });
    field.OnClick("DoImportBtn", [this] { ImportBackup(); });
    field.OnClick("CancelImportBtn", [this] { ImportCancel(); });
    field.OnClick("OpenAccountBtn", [this] { OpenUpdateBoard(); });
    field.OnClick("ApplyChangePhoneBtn", [this] { ChoseApplyReason(Reason::NewDevice); });
    field.OnClick("ApplyDeleteGameBtn", [this] { ChoseApplyReason(Reason::InstalledAgain); });
    field.OnClick("ApplyFileLoseBtn", [this] { ChoseApplyReason(Reason::SaveLost); });
    field.OnClick("OtherReasonBtn", [this] { ChoseApplyReason(Reason::Other); });
    field.OnClick("SubmitApplyBtn", [this] { SubmitApplyBackup(); });
    field.OnClick("UpdateBtn", [this] { UpdateAccount(); });
    field.OnClick("SignOutBtn", [this] { SignOut(); });
    field.OnClick("SubmitBindMailBtn", [this] { SubmitBindMail(); });
    field.OnClick("CancelBindMailBtn", [this] { CancelBindMail(); });
    // The panels have buttons of the same name, so the path starts with the panel. The backup
    // panel is not in this list because it is where the others lead back to.
    for (const auto button : {"ApplyBoxObj/BackBtn", "UpdateAccountObj/BackBtn", "BindMailObj/BackBtn"}) {
        field.OnClick(button, [this] { OpenBackupBoard(); });
    }
    for (const auto button :
         {"BackUpObj/CloseBtn", "ApplyBoxObj/CloseBtn", "UpdateAccountObj/CloseBtn", "BindMailObj/CloseBtn"}) {
        field.OnClick(button, [this] { CloseBoard(); });
    }
}

// Each message line has its own timer, so an error on one panel does not cut short another's. The
// percentage is written only while Busy, which is why a result text survives once
// ShowBackupImpoartResult has cleared the flags.
void AccountBackupManager::OnFrame() {
    MessageLine::Fade(applyErrorText, applyErrorTime);
    MessageLine::Fade(updateInputErrorText, errorTime);
    MessageLine::Fade(errorMailText, emailErrorTime);
    if (Busy() && myProcess >= 0) jinduText->text = fmt::format("{}%", myProcess);
}

// The backup panel.

void AccountBackupManager::OpenBackupBoard() {
    if (Busy()) return;
    if (GameData::accountInfo) nameText->text = engine::Shorten(GameData::accountInfo->nickName, kMostNameShown);
    backImage->SetActive(true);
    backUpObj->SetActive(true);
    for (const auto& other : {updateAccountObj, applyBoxObj, bindMailObj}) other->SetActive(false);
    engine::Audio::PlayOnce(pageClip);
    // A record already fetched is drawn again without a request. This comes after the panels are
    // switched, because LoadMyBackupInfo may change over to the mail panel.
    if (GameData::myBackupInfo) {
        LoadMyBackupInfo(*GameData::myBackupInfo);
    } else if (GameData::accountInfo) {
        RequestBackup();
    }
}

void AccountBackupManager::CloseBoard() {
    if (Busy()) return;
    for (const auto& panel : {backImage, backUpObj, applyBoxObj, updateAccountObj, bindMailObj}) {
        panel->SetActive(false);
    }
    posting = false;
}

void AccountBackupManager::RequestBackup() {
    if (!GameData::accountInfo) return;
    // The text stays up until LoadMyBackupInfo hides it; when the request fails it carries the
    // error instead.
    backupLoadText->Owner().SetActive(true);
    Start(RequestListBackup());
}

engine::Sequence AccountBackupManager::RequestListBackup() {
    posting = true;
    const auto request =
        GameServer::Post("velunderAccount/listBackup", AccountUtil::SignedForm(*GameData::accountInfo, {}));
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<MyBackupInfo>(request);
    posting = false;
    if (result.data) {
        GameData::myBackupInfo = *result.data;
        LoadMyBackupInfo(*result.data);
    } else if (result.msg == kSignNotMatch) {
        ForcedSignOut();
    } else {
        backupLoadText->text = result.error;
    }
}

void AccountBackupManager::ForcedSignOut() {
    // CloseBoard does nothing while Busy, so the flags go down first; otherwise the board would
    // stay open over a session the server no longer accepts.
    backuping = importing = false;
    CloseBoard();
    if (AccountLoginManager::instance) AccountLoginManager::instance->Init();
    PrefsUtil::CleanOnlineOpenStatus();
    PrefsUtil::CleanTempOnlineOpenStatus();
    HomeManager::CheckOnlineOpen();
}

void AccountBackupManager::LoadMyBackupInfo(const MyBackupInfo& info) {
    // Without a bound address the board first asks for one. passBindMail lets the player past once
    // the address is sent or the question put off, so it is not repeated at each load.
    if (!info.bindMail && !passBindMail) return ShowBindMail();
    backUpObj->SetActive(true);
    bindMailObj->SetActive(false);
    backupLoadText->Owner().SetActive(false);
    const std::vector<int> levels = Levels();
    for (size_t i = 0; i < levels.size(); ++i) {
        // Items are made only for levels beyond those of an earlier load and refilled otherwise,
        // so loading again adds no duplicates to the grid.
        if (i == backupItems.size()) {
            backupItems.push_back(engine::Instantiate<BackupItem>("Prefab/Home/HomeBackupScene", backupGrid));
        }
        backupItems[i]->ShowSceneDetail(levels[i], info.backupInfoList);
    }
    backGoldText->text = std::to_string(info.goldNum);
    const int myGold = PrefsUtil::GetGoldLuoboNum();
    myGoldBox->Owner().SetActive(myGold != info.goldNum);
    myGoldText->text = std::to_string(myGold);
    ShowButtons(info);
    Start(WidenBoxes());
}

engine::Sequence AccountBackupManager::WidenBoxes() {
    // A text knows its width once it has been laid out.
    co_await engine::NextFrame();
    for (const auto& [box, text] : {std::pair{backupNoPassReasonBox, backupNoPassReasonText},
                                    std::pair{backGoldBox, backGoldText}, std::pair{myGoldBox, myGoldText}}) {
        // A text 80 wide gets a box 95 wide; the height is kept.
        box->SetSize({text->Owner().Get<engine::Widget>()->Size().x + kBoxPadding, box->Size().y});
    }
}

// Turns the record's status into flags and buttons. From kImportAllowed up, import and cancel take
// the place of backup and apply, so only one pair is on the board. Applying is open to a normal or
// a refused record, and backing up needs a status no higher than kNormal, so the order of the
// status values matters.
void AccountBackupManager::ShowButtons(const MyBackupInfo& info) {
    // The box is hidden first and brought back only for a record in review or a refusal that gives
    // a reason, so an old reason does not stay on from an earlier status.
    backupNoPassReasonBox->Owner().SetActive(false);
    lastBackupTimeObj->SetActive(info.status == MyBackupInfo::kNormal);
    lastBackupTimeText->text = engine::Shorten(info.backupDate, kMostNameShown);
    const bool importAllowed = info.status >= MyBackupInfo::kImportAllowed;
    for (const auto& button : {doBackupBtn, doApplyImportBtn}) button->SetActive(!importAllowed);
    for (const auto& button : {doImportBtn, cancelImportBtn}) button->SetActive(importAllowed);
    canBackup = info.status <= MyBackupInfo::kNormal;
    canApplyImport = info.status == MyBackupInfo::kNormal || info.status == MyBackupInfo::kRejected;
    canImport = importAllowed;
    if (info.status == MyBackupInfo::kInReview) {
        backupNoPassReasonBox->Owner().SetActive(true);
        backupNoPassReasonText->text = LangUtil::GetValue(LangKey::CheckIn24Hours);
    } else if (info.status == MyBackupInfo::kRejected && !info.reason.empty()) {
        backupNoPassReasonBox->Owner().SetActive(true);
        backupNoPassReasonText->text = engine::Shorten(info.reason, kMostReasonShown);
    }
    ShowStatus(info);
    DrawButton(doBackupBtn, canBackup);
    DrawButton(doApplyImportBtn, canApplyImport);
    DrawButton(doImportBtn, canImport);
    DrawButton(cancelImportBtn, canImport);
}

void AccountBackupManager::ShowStatus(const MyBackupInfo& info) {
    LangKey status = LangKey::UserBackupStatusBackuping;
    engine::Color color = kBackupingColor;
    if (info.status == MyBackupInfo::kInReview) {
        status = LangKey::UserBackupStatusChecking;
        color = kCheckingColor;
    } else if (info.status >= MyBackupInfo::kImportAllowed) {
        status = LangKey::UserBackupStatusCanImport;
        color = kCanImportColor;
    } else if (info.status == MyBackupInfo::kRejected) {
        status = LangKey::UserBackupStatusUnpass;
        color = kUnpassColor;
    }
    // A record that only allows a backup says nothing: "Backing up" stands there while one is under way, and a
    // refused backup leaves its reason alone on the board.
    backupStatusImage->Owner().SetActive(status != LangKey::UserBackupStatusBackuping || backuping);
    backupStatusText->text = LangUtil::GetValue(status);
    backupStatusImage->color = color;
}

// Reports both the end of a job and a refusal before one has begun. The flags are cleared before
// ShowStatus, which reads backuping to decide whether the status sign stays, and before the timer,
// which leaves the box alone while Busy.
void AccountBackupManager::ShowBackupImpoartResult(const std::string& msg) {
    jinduBox->SetActive(true);
    jinduText->text = msg;
    backuping = importing = false;
    if (GameData::myBackupInfo) ShowStatus(*GameData::myBackupInfo);
    SqliteUtil::CloseDb();
    Start(HideResultLater());
}

engine::Sequence AccountBackupManager::HideResultLater() {
    co_await engine::RealSeconds(kResultSeconds);
    // A job started within the three seconds writes its percentage into the same box, which must
    // then stay up.
    if (Busy()) co_return;
    jinduBox->SetActive(false);
    myProcess = 0;
}

// Backing up.

bool AccountBackupManager::CheckDayOver20() const {
    // One level is enough: days 7, 2 and 1 pass through the first, while three levels on day 4 do
    // not.
    return std::ranges::any_of(
        Levels(), [](int level) { return Started(level) && PrefsUtil::GetGameLevelDay(level) >= kDaysWorthABackup; });
}

int AccountBackupManager::GetCanBackupSceneNum() const {
    if (!CheckDayOver20()) return 0;
    // Once one level passes the day test, each started level counts, also the young ones: with
    // days 7 and 2 and a third level not started the answer is 2. RequestSubmitBackup walks the
    // same levels, so this count tells when the last has finished.
    return static_cast<int>(std::ranges::count_if(Levels(), Started));
}

// The refusals are tried in order: a device whose last backup or import was under another account,
// then no level old enough, then a backup already made that day. lastUser at or below zero means
// that none is recorded.
void AccountBackupManager::SubmitBackUp() {
    if (Busy() || !canBackup) return;
    const int lastUser = PrefsUtil::GetLastBackupUser();
    if (GameData::accountInfo && lastUser > 0 && lastUser != GameData::accountInfo->id) {
        return ShowBackupImpoartResult(LangUtil::GetValue(LangKey::ForbidToCopyData));
    }
    if (!CheckDayOver20()) {
        const bool cloudHasLevels = GameData::myBackupInfo && !GameData::myBackupInfo->backupInfoList.empty();
        return ShowBackupImpoartResult(LangUtil::GetValue(
            lastUser <= 0 && cloudHasLevels ? LangKey::IfWantImportData : LangKey::UserBackupAtLeast20Days));
    }
    if (AccountUtil::CheckLastBackupDay()) {
        return ShowBackupImpoartResult(LangUtil::GetValue(LangKey::UserBackupOneDayOneBackup));
    }
    if (const int count = GetCanBackupSceneNum()) Start(RequestSubmitBackup(count));
}

engine::Sequence AccountBackupManager::RequestSubmitBackup(int count) {
    backuping = true;
    if (GameData::myBackupInfo) ShowStatus(*GameData::myBackupInfo);
    jinduBox->SetActive(true);
    jinduText->text = "0%";
    // These counters are shared by the level coroutines and must be zero before the first of them
    // starts.
    sceneErrorNum = finishSceneNum = 0;
    myProcess = 0;
    const auto main = AccountUtil::GetSubmitBackupMain();
    if (!main) co_return ShowBackupImpoartResult(LangUtil::GetValue(LangKey::UserBackupErrorTip));
    GetSaveProcess(kBackupMainProgress);
    const auto request = GameServer::Post("velunderAccount/backupMain", *main);
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<int>(request);
    if (!result.data) {
        // The server's own words are shown only if a reply came with text in it; a failed
        // connection gets the general message.
        const bool answered = request.Ok() && !request.Text().empty();
        co_return ShowBackupImpoartResult(answered ? result.error : LangUtil::GetValue(LangKey::UserBackupErrorTip));
    }
    GetSaveProcess(kAcceptedProgress);
    // The uploads are started without waiting for the one before. A level whose flag an earlier
    // upload has cleared counts as finished at once, so finishSceneNum still reaches count even
    // when no level needs sending.
    for (const int level : Levels()) {
        if (!Started(level)) continue;
        if (PrefsUtil::LevelCanBackup(level)) {
            Start(RequestSubmitBackupDetail(*result.data, level, count));
        } else {
            ++finishSceneNum;
            FinishAllBackup(count);
        }
    }
}

engine::Sequence AccountBackupManager::RequestSubmitBackupDetail(int bid, int level, int count) {
    // Building the form may throw, so it is optional and only that part is inside the try; an
    // empty form skips the request and falls through to the error count.
    std::optional<engine::HttpForm> form;
    try {
        form = AccountUtil::GetSubmitBackupDetail(bid, level);
    } catch (const std::exception&) {
        // A level whose rows cannot be read counts as a failed upload; the next backup tries it again.
    }
    bool sent = false;
    if (form) {
        const auto request = GameServer::Post("velunderAccount/backupDetail", *form);
        co_await engine::Until([&] { return request.Done(); });
        // What counts is that data came at all; the bool in it is not looked at.
        sent = GameServer::Read<bool>(request).data.has_value();
    }
    if (sent) {
        // The flag is dropped only after the server has the level, so a second attempt sends just
        // those that failed.
        PrefsUtil::SetLevelCanBackup(level, 0);
        myProcess += kLevelsProgress / count;
    } else {
        ++sceneErrorNum;
    }
    // Reached on success and failure alike; without it the board would stay Busy for good.
    ++finishSceneNum;
    FinishAllBackup(count);
}

void AccountBackupManager::FinishAllBackup(int count) {
    if (finishSceneNum < count) return;
    // A partial failure records neither the day nor the user, so the player can try again the same
    // day.
    if (sceneErrorNum > 0) {
        return ShowBackupImpoartResult(
            fmt::format("[{}]{}", sceneErrorNum, LangUtil::GetValue(LangKey::UserBackupErrorTip)));
    }
    ShowBackupImpoartResult(LangUtil::GetValue(LangKey::UserBackupBackupSuccessTip));
    AccountUtil::SetLastBackupDay();
    if (GameData::accountInfo) {
        PrefsUtil::SetLastBackupUser(GameData::accountInfo->id);
        RequestBackup();
    }
}

// Applying for an import onto this device.

void AccountBackupManager::OpenApplyBoard() {
    if (Busy() || !canApplyImport) return;
    ChoseApplyReason(Reason::None);
    backUpObj->SetActive(false);
    updateAccountObj->SetActive(false);
    applyLoadingImage->SetActive(false);
    applyBoxObj->SetActive(true);
    engine::Audio::PlayOnce(pageClip);
}

// reasonField holds what RequestApplyBackup sends, also when it is hidden and a fixed reason is
// chosen; the detail text then shows the same words. For Other the field is shown with a prompt in
// it, ready for typing. Reason::None matches no button, so all four are faded.
void AccountBackupManager::ChoseApplyReason(Reason res) {
    applyChose = res;
    if (res == Reason::Other) {
        reasonField->text = LangUtil::GetValue(LangKey::UserEnterImportReason);
    } else {
        reasonField->text = LangUtil::GetValue(LangKey::UserApplyOtherReasonDetail);
    }
    const bool typed = res == Reason::Other;
    reasonField->Owner().SetActive(typed);
    reasonDetailObj->SetActive(!typed);
    reasonDetailText->text = reasonField->text;
    const std::pair<Reason, engine::Ref<engine::Object>> buttons[] = {{Reason::NewDevice, applyChangePhoneBtn},
                                                                      {Reason::InstalledAgain, applyDeleteGameBtn},
                                                                      {Reason::SaveLost, applyFileLoseBtn},
                                                                      {Reason::Other, otherReasonBtn}};
    for (const auto& [reason, button] : buttons) {
        const float alpha = reason == res ? 1 : kFaded;
        if (const auto image = button->Get<engine::Image>())
            image->color = {kButtonColor.r, kButtonColor.g, kButtonColor.b, alpha};
        if (const auto label = TextBelow(button)) label->color = {1, 1, 1, alpha};
    }
}

void AccountBackupManager::SubmitApplyBackup() {
    if (applyChose == Reason::None) {
        return MessageLine::Show(applyErrorText, applyErrorTime, LangUtil::GetValue(LangKey::UserEnterImportReason));
    }
    if (!GameData::accountInfo || posting) return;
    const auto& record = GameData::myBackupInfo;
    // The same gameUserId in the record and on this device contradicts a new device and a new
    // installation, so these two reasons are refused; SaveLost and Other go through. The test for
    // empty keeps two missing ids from counting as a match.
    if (record && !record->gameUserId.empty() && record->gameUserId == PrefsUtil::GetGameCenterUserName()) {
        if (applyChose == Reason::NewDevice) {
            return MessageLine::Show(applyErrorText, applyErrorTime,
                                     LangUtil::GetValue(LangKey::BackupApplyChangePhoneFirst));
        }
        if (applyChose == Reason::InstalledAgain) {
            return MessageLine::Show(applyErrorText, applyErrorTime,
                                     LangUtil::GetValue(LangKey::BackupApplyUnInstallFirst));
        }
    }
    Start(RequestApplyBackup());
}

engine::Sequence AccountBackupManager::RequestApplyBackup() {
    applyLoadingImage->SetActive(true);
    posting = true;
    // Used only to fill the form. During the wait accountInfo may be reset by a sign-out, so the
    // reference must not be read after it.
    const AccountInfo& account = *GameData::accountInfo;
    const auto request =
        GameServer::Post("velunderAccount/backupApply",
                         AccountUtil::SignedForm(account, {{"uid", std::to_string(account.id)},
                                                           {"nickName", RankingUtil::Str2HexStr(account.nickName)},
                                                           {"goldNum", std::to_string(PrefsUtil::GetGoldLuoboNum())},
                                                           {"phoneId", AccountUtil::GetPhoneId()},
                                                           {"gameUserId", PrefsUtil::GetGameCenterUserName()},
                                                           {"reasonType", std::to_string(static_cast<int>(applyChose))},
                                                           {"reason", RankingUtil::Str2HexStr(reasonField->text)},
                                                           {"phoneType", RankingUtil::GetPhoneType()},
                                                           {"inGoogle", GameData::inGooglePlay ? "1" : "0"},
                                                           {"version", std::to_string(Constants::VersionCurrent)}}));
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<bool>(request);
    applyLoadingImage->SetActive(false);
    posting = false;
    if (result.data) {
        // The board first shows the old record, and the request that follows brings in the changed
        // status.
        OpenBackupBoard();
        RequestBackup();
    } else {
        MessageLine::Show(applyErrorText, applyErrorTime, result.error);
    }
}

// Importing an approved backup.

void AccountBackupManager::ImportBackup() {
    if (Busy() || !canImport) return;
    const auto& record = GameData::myBackupInfo;
    // An approval counts for one device: the record's phoneId has to be this device's own.
    if (!record || record->phoneId != AccountUtil::GetPhoneId()) {
        return ShowBackupImpoartResult(LangUtil::GetValue(LangKey::UserBackupNotThisDevice));
    }
    // A record from version 12 is refused by version 11 but taken by 12 and later.
    if (record->version > Constants::VersionCurrent) {
        return ShowBackupImpoartResult(LangUtil::GetValue(LangKey::UserBackupPleaseUpdateGame));
    }
    if (posting || !GameData::accountInfo) return;
    Start(RequestImportBackup());
}

engine::Sequence AccountBackupManager::RequestImportBackup() {
    backuping = importing = true;
    jinduBox->SetActive(true);
    jinduText->text = "0%";
    myProcess = 0;
    sceneErrorNum = 0;
    // Hidden so that the approval cannot be cancelled while it is in use; a refusal from the
    // server brings it back.
    cancelImportBtn->SetActive(false);
    // Stays set through all three import coroutines, and each way out of them has to clear it.
    posting = true;
    const int bid = GameData::myBackupInfo->id;
    const auto request = GameServer::Post(
        "velunderAccount/backupImportNew",
        AccountUtil::SignedForm(*GameData::accountInfo, {{"version", std::to_string(Constants::VersionCurrent)},
                                                         {"phoneId", AccountUtil::GetPhoneId()},
                                                         {"gameUserId", PrefsUtil::GetGameCenterUserName()},
                                                         {"bid", std::to_string(bid)}}));
    co_await engine::Until([&] { return request.Done(); });
    auto result = GameServer::Read<ImportInfo>(request);
    if (!result.data) {
        posting = false;
        cancelImportBtn->SetActive(true);
        co_return ShowBackupImpoartResult(result.error);
    }
    Start(ImpoartMainData(bid, std::move(*result.data)));
}

// info is taken by value because the loop holds references into it across several frames, when the
// coroutine that passed it has already ended.
engine::Sequence AccountBackupManager::ImpoartMainData(int bid, ImportInfo info) {
    GetSaveProcess(kBackupMainProgress);
    co_await engine::NextFrame();
    // Every level is checked before any is cleared, so that a backup that cannot be whole changes nothing here, and
    // the approval stays for another try.
    sceneErrorNum = AccountUtil::CountUnimportable(info);
    if (sceneErrorNum == 0 && !AccountUtil::ImportBackupMain(info)) sceneErrorNum = 1;
    if (sceneErrorNum == 0) {
        const int count = static_cast<int>(info.levelInfos.size());
        for (const ImportLevelInfo& level : info.levelInfos) {
            // An empty list never gets here, so count is not zero. Three levels add 30 each.
            myProcess += kLevelsProgress / count;
            // The two steps are a frame apart so that the screen can be drawn between them. Each
            // can add an error, so the number in the message counts failed steps, not levels.
            if (!AccountUtil::ImportBackupDetail(level)) ++sceneErrorNum;
            co_await engine::NextFrame();
            if (!AccountUtil::ImportBackupDetailStep2(level)) ++sceneErrorNum;
            co_await engine::NextFrame();
        }
    }
    if (sceneErrorNum > 0) {
        posting = false;
        cancelImportBtn->SetActive(true);
        co_return ShowBackupImpoartResult(
            fmt::format("[{}]{}", sceneErrorNum, LangUtil::GetValue(LangKey::UserBackupErrorTip)));
    }
    Start(FinishImpoartData(bid));
}

engine::Sequence AccountBackupManager::FinishImpoartData(int bid) {
    if (!GameData::accountInfo) {
        // Signed out by another reply meanwhile: the approval stays for the next try.
        posting = false;
        co_return ShowBackupImpoartResult(LangUtil::GetValue(LangKey::UserBackupErrorTip));
    }
    const auto request =
        GameServer::Post("velunderAccount/finishImport",
                         AccountUtil::SignedForm(*GameData::accountInfo, {{"bid", std::to_string(bid)}}));
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<bool>(request);
    // backuping is still set here; ShowBackupImpoartResult clears it on success and failure alike.
    posting = importing = false;
    cancelImportBtn->SetActive(true);
    if (!result.data) {
        co_return ShowBackupImpoartResult(result.error);
    }
    // From now on the device is recorded under this account, so SubmitBackUp will not refuse its
    // next backup as another user's data.
    if (GameData::accountInfo) PrefsUtil::SetLastBackupUser(GameData::accountInfo->id);
    ShowBackupImpoartResult(LangUtil::GetValue(LangKey::UserBackupImportSuccessTip));
    if (GameData::myBackupInfo) {
        // The record is corrected here instead of fetched again: the approval is used up, and with
        // the saved gold set to this device's amount the second figure disappears from the board.
        GameData::myBackupInfo->status = MyBackupInfo::kNormal;
        GameData::myBackupInfo->goldNum = PrefsUtil::GetGoldLuoboNum();
    }
    // The import uses up the day's backup, so SubmitBackUp refuses one until CheckLastBackupDay
    // lets it through again.
    AccountUtil::SetLastBackupDay();
    if (GameData::myBackupInfo) LoadMyBackupInfo(*GameData::myBackupInfo);
}

void AccountBackupManager::ImportCancel() {
    if (Busy() || posting || !GameData::accountInfo || !GameData::myBackupInfo) return;
    Start(RequestImportCancel());
}

engine::Sequence AccountBackupManager::RequestImportCancel() {
    backuping = true;
    posting = true;
    GetSaveProcess(kCancelProgress);
    const auto request = GameServer::Post(
        "velunderAccount/backupImportCancel",
        AccountUtil::SignedForm(*GameData::accountInfo, {{"bid", std::to_string(GameData::myBackupInfo->id)}}));
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<bool>(request);
    // Cleared before the board is redrawn, since ShowStatus would otherwise keep the status sign
    // up as if a backup were running.
    posting = backuping = false;
    if (result.data) {
        if (GameData::myBackupInfo) {
            GameData::myBackupInfo->status = MyBackupInfo::kNormal;
            // An empty id never matches in SubmitApplyBackup, so a later application is not
            // refused for NewDevice or InstalledAgain.
            GameData::myBackupInfo->gameUserId.clear();
            LoadMyBackupInfo(*GameData::myBackupInfo);
        }
    } else {
        ShowBackupImpoartResult(result.error);
    }
}

// The account page.

void AccountBackupManager::OpenUpdateBoard() {
    if (Busy() || !GameData::accountInfo) return;
    updateUserName->text = AccountUtil::GetTempUsername();
    updateNickName->text = GameData::accountInfo->nickName;
    updatePassword->text = AccountUtil::GetTempPassword();
    updateNickname->text = GameData::accountInfo->nickName;
    updateLoadingImage->SetActive(false);
    backImage->SetActive(true);
    backUpObj->SetActive(false);
    applyBoxObj->SetActive(false);
    updateAccountObj->SetActive(true);
    engine::Audio::PlayOnce(pageClip);
}

void AccountBackupManager::UpdateAccount() {
    if (Busy()) return;
    std::string password(engine::Trim(updatePassword->text)), nickname(engine::Trim(updateNickname->text));
    // The first failing test gives the message: empty password, then fewer than 6 characters, then
    // empty name, then a name equal to the password. Three Chinese characters are nine bytes in
    // UTF-8 but count as three, so they are refused.
    std::optional<LangKey> refusal;
    if (password.empty())
        refusal = LangKey::AccountEnterPassword;
    else if (engine::DecodeUtf8(password).size() < kMinPassword)
        refusal = LangKey::AccountPasswordNeed6;
    else if (nickname.empty())
        refusal = LangKey::AccountEnterNickname;
    else if (password == nickname)
        refusal = LangKey::UserNamePassNickMustDiffcult;
    if (refusal) return MessageLine::Show(updateInputErrorText, errorTime, LangUtil::GetValue(*refusal));
    if (!posting) Start(RequestUpdate(std::move(password), std::move(nickname)));
}

// The strings are taken by value because UpdateAccount has returned before the reply comes, and
// the password is stored only then.
engine::Sequence AccountBackupManager::RequestUpdate(std::string password, std::string nickname) {
    posting = true;
    updateLoadingImage->SetActive(true);
    const auto request = GameServer::Post(
        "velunderAccount/update",
        AccountUtil::SignedForm(*GameData::accountInfo,
                                {{"passWord", password}, {"nickName", RankingUtil::Str2HexStr(nickname)}}));
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<AccountInfo>(request);
    updateLoadingImage->SetActive(false);
    posting = false;
    if (result.data) {
        AccountUtil::SetTempPassword(password);
        // The name is stored first and the account then read back, so GameData and the stored
        // account agree when the board opens.
        AccountUtil::SetAccountHexNickname(result.data->nickName);
        GameData::accountInfo = AccountUtil::GetAccountInfo();
        OpenBackupBoard();
    } else if (result.msg == kSignNotMatch) {
        ForcedSignOut();
    } else {
        MessageLine::Show(updateInputErrorText, errorTime, result.error);
    }
}

void AccountBackupManager::SignOut() {
    if (Busy()) return;
    GameData::accountInfo.reset();
    AccountUtil::ClearAccountInfo();
    CloseBoard();
    PrefsUtil::CleanOnlineOpenStatus();
    PrefsUtil::CleanTempOnlineOpenStatus();
    HomeManager::CheckOnlineOpen();
}

// Binding a mail address, by which a forgotten account is found again.

void AccountBackupManager::ShowBindMail() {
    pleaseInputEmailText->text =
        LangUtil::Format(LangKey::PleaseBindEmailForAccount,
                         engine::Literally(engine::Shorten(AccountUtil::GetTempUsername(), kMostNameShown)));
    backupLoadText->Owner().SetActive(false);
    backUpObj->SetActive(false);
    // Starts at the input each time; the second step is shown only by RequestBindMail after the
    // server has taken the address.
    mailStepObj1->SetActive(true);
    mailStepObj2->SetActive(false);
    emailLoadingImage->SetActive(false);
    bindMailObj->SetActive(true);
}

void AccountBackupManager::SubmitBindMail() {
    if (posting || !GameData::accountInfo) return;
    std::string mail(engine::Trim(inputMail->text));
    errorMailText->text.clear();
    if (mail.empty()) {
        return MessageLine::Show(errorMailText, emailErrorTime, LangUtil::GetValue(LangKey::PleaseInputEmail));
    }
    Start(RequestBindMail(std::move(mail)));
}

engine::Sequence AccountBackupManager::RequestBindMail(std::string mail) {
    emailLoadingImage->SetActive(true);
    posting = true;
    const AccountInfo& account = *GameData::accountInfo;
    const auto request =
        GameServer::Post("velunderMail/mailApply",
                         AccountUtil::SignedForm(account, {{"uid", std::to_string(account.id)},
                                                           {"mail", mail},
                                                           {"lang", std::string(engine::NameOf(GameData::lang))},
                                                           {"userName", AccountUtil::GetTempUsername()},
                                                           {"nickName", account.nickName}}));
    co_await engine::Until([&] { return request.Done(); });
    const auto result = GameServer::Read<bool>(request);
    emailLoadingImage->SetActive(false);
    posting = false;
    if (result.data) {
        inputMail->text.clear();
        // Marks the cached record too, so that it agrees with the server until it is fetched anew.
        if (GameData::myBackupInfo) GameData::myBackupInfo->bindMail = true;
        passBindMail = true;
        mailStepObj1->SetActive(false);
        mailStepObj2->SetActive(true);
    } else {
        MessageLine::Show(errorMailText, emailErrorTime, result.error);
    }
}

void AccountBackupManager::CancelBindMail() {
    // Must be set before the load, or LoadMyBackupInfo would come straight back to this panel.
    passBindMail = true;
    if (GameData::myBackupInfo) LoadMyBackupInfo(*GameData::myBackupInfo);
}
