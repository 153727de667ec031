/*
 * Handles the pause board, saving, and the ways out of a level: resume, reload, menu, death,
 * failed load and closing the program. A save is started by StartSave, reports its progress
 * through GetSaveProcess, and is followed frame by frame until SaveGameSuccess or GiveUpSave ends
 * it; while it runs, the saving flag holds off most other actions. Boards stop the game by setting
 * the time scale to 0, so whatever must go on under them counts real time. A request to close the
 * program waits until the board can open, and turns its way back into a way out.
 */
#include "level/ExitManager.h"

#include "account/RankManager.h"
#include "account/RankingUtil.h"
#include "catalogue/BuildUtil.h"
#include "core/Anim.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/OnlineConstants.h"
#include "engine/Basics.h"
#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Controls.h"
#include "hud/GMManager.h"
#include "level/LevelRules.h"
#include "level/PlaceManager.h"
#include "level/entry/GameBeforeEnity.h"
#include "online/OnlineBoardManager.h"
#include "online/OnlineOtherManager.h"
#include "persistence/PrefsUtil.h"
#include "persistence/SqliteUtil.h"
#include "player/PeoplePlayer.h"
#include "player/vitals/HealthManager.h"
#include "player/voice/PeopleSound.h"

namespace {

constexpr int kSaveDone = 100;
constexpr float kSaveTimeLimit = 8;
constexpr float kFailureSeconds = 4;
// Counted in game time, so it stands still while a board is open.
constexpr float kAutoSaveCooldown = 20;
constexpr float kChildModePeriod = 60;
/// A save takes a tenth of a second; one that is not done by then will not be soon, and the system is waiting.
constexpr float kStopSeconds = 1.5f;

constexpr std::string_view kYouthModeRefusal = "受青少年模式限制，无法再体验游戏。";
// ClickWhatTypeDanger takes its type as an index into this list, so the order must not change.
constexpr Phrase kDangerMsg[] = {
    {"快要饿死了", "快要餓死了", "Really hungry"},
    {"快要渴死了", "快要渴死了", "Really thirsty"},
    {"病的很严重", "病的很嚴重", "Feeling sick"},
    {"感觉有点饿", "感覺有點餓", "Really hungry"},
    {"感觉有点渴", "感覺有點渴", "Really thirsty"},
    {"体力快不行", "體力快不行", "Really tired"},
    {"感觉生病了", "感覺生病了", "Feeling sick"},
    {"需要吃肉类食物", "需要吃肉類食物", "Need to eat meat"},
    {"需要吃蔬果类食物", "需要吃蔬果類食物", "Need to eat fruits and vegetables"},
    {"需要吃碳水化合物食物", "需要吃碳水化合物食物", "Need to eat carbohydrate food"},
};

void Toast(LangKey text, float seconds) {
    GMManager::instance->ShowText(LangUtil::GetValue(text), seconds);
}

/// A save must not trap the player in a state that he cannot survive.
bool IsBodySafe() {
    const HealthManager& stats = *HealthManager::instance;
    // A value that stands exactly on its limit still allows a save.
    return stats.myShiwuNum >= Constants::shiwuDangerMax && stats.myWaterNum >= Constants::waterDangerMax &&
           stats.myHealthNum >= Constants::healthDangerMax;
}

/// Food on the spit, loot in an open chest and what a quest has been given are in neither the bag nor the world.
bool AreAllThingsInPlace() {
    const PeoplePlayer& player = *PeoplePlayer::instance;
    return !player.Pending().IsAny() && !player.Mind().IsLookingIntoChest() && !player.IsGathering();
}

/// Why a save failed, where the player can do something about it.
constexpr Phrase kDiskFull{"保存失败：磁盘已满。请腾出空间后重试。", "保存失敗：磁碟已滿。請騰出空間後重試。",
                           "Not saved: the disk is full. Make some room, then retry."};
constexpr Phrase kReadOnly{"保存失败：存档文件夹是只读的。", "保存失敗：存檔資料夾是唯讀的。",
                           "Not saved: the save folder is read-only."};
constexpr Phrase kDamaged{"保存失败：存档文件已损坏。", "保存失敗：存檔檔案已損壞。",
                          "Not saved: the save file is damaged."};

std::string ReasonOf(DatabaseError::Cause cause) {
    using Cause = DatabaseError::Cause;
    switch (cause) {
        case Cause::DiskFull: return LangUtil::Pick(kDiskFull);
        case Cause::ReadOnly: return LangUtil::Pick(kReadOnly);
        case Cause::Damaged: return LangUtil::Pick(kDamaged);
        case Cause::Other: break;
    }
    // For causes that the player cannot act on; FollowSave uses the same text when time runs out.
    return LangUtil::GetValue(LangKey::SaveDataErrorPlsRetry);
}

constexpr Phrase kWorldLost{
    "这一关已经开始过，但存档数据库里没有它的世界了：文件丢失或被替换。背包和进度都还保留着。",
    "這一關已經開始過，但存檔資料庫裡沒有它的世界了：檔案遺失或被替換。背包和進度都還保留著。",
    "This level was started, but its world is missing from the save: the file was lost or replaced. Your bag and "
    "progress are kept."};
constexpr Phrase kAfreshFailed{"无法重新开始这一关，存档没有被改动。", "無法重新開始這一關，存檔沒有被改動。",
                               "The level could not be started afresh; your save is as it was."};

LangKey CauseOfDeath() {
    // Hunger is asked first, so a player who is out of both food and water is said to have
    // starved. Sickness is what remains when neither is below 1.
    if (HealthManager::instance->myShiwuNum < 1) return LangKey::IAmDieByHungry;
    return HealthManager::instance->myWaterNum < 1 ? LangKey::IAmDieByThirsty : LangKey::IAmDieBySick;
}

std::string DayCount() {
    return LangUtil::Format(LangKey::TheNumDay, HealthManager::instance->dayNum);
}

void PauseFor(engine::Object& board) {
    survivor::Sounds().EndAudio();
    survivor::Sounds().PlayJiemianBoard();
    // Stops whatever runs on Time::Delta until ResumeExit or LeaveLevel sets the scale back to 1.
    engine::Time::SetScale(0);
    board.SetActive(true);
}

void TellSecondPlayer(std::string_view command) {
    if (OnlineConstants::IsHost()) OnlineOtherManager::instance->MainToPlayer2CommandToServer(command);
}

void EndOnlinePlay() {
    if (OnlineBoardManager::instance) OnlineBoardManager::instance->ShutDownOnline();
}

void UploadRanking() {
    if (RankManager::instance) RankManager::instance->UploadRankingData(HealthManager::instance->dayNum);
}

void LeaveLevel(bool comeBack) {
    // The boards leave the scale at 0, and the next scene would otherwise begin with time standing
    // still.
    engine::Time::SetScale(1);
    GameData::toGamePlay = comeBack;
    engine::Scenes::Load("Loading");
}

}  // namespace

void ExitManager::Choice::Bind(engine::Fields& field) {
    field("usable", usable);
    field("gray", gray);
}

// Exactly one of the two versions is visible. The gray save buttons can still be clicked, and
// explain themselves through WillDieCantSave.
void ExitManager::Choice::SetUsable(bool value) const {
    usable->SetActive(value);
    gray->SetActive(!value);
}

void ExitManager::Bind(engine::Fields& field) {
    field("allObj", allObj);
    field("gameOverObj", gameOverObj);
    field("loadFailureObj", loadFailureObj);
    field("afreshBtn", afreshBtn);
    field("resume", resume);
    field("save", save);
    field("back", back);
    field("saveAndBack", saveAndBack);
    field("dayText", dayText);
    field("sceneTitle", sceneTitle);
    field("iconSprite", iconSprite);
    field("gameOverDayText", gameOverDayText);
    field("whyDieText", whyDieText);
    field("loadFailureText", loadFailureText);
    field.OnClick("resumeBtn", [this] { ResumeExit(); });
    field.OnClick("saveBtn", [this] { SaveGame(); });
    field.OnClick("saveAndBackBtn", [this] { SaveGameAndQuit(); });
    field.OnClick("reloadBtn", [this] { ReloadGame(); });
    field.OnClick("afreshBtn", [this] { StartAfresh(); });
    for (const char* name : {"backBtn", "giveUpBtn", "leaveBtn"}) field.OnClick(name, [this] { BackToMenu(); });
    for (const char* name : {"saveGrayBtn", "saveAndBackGrayBtn"}) field.OnClick(name, [this] { WillDieCantSave(); });
    field.State("saving", saving);
    field.State("saveSuccess", saveSuccess);
}

void ExitManager::OnCreate() {
    // Asked once per level; RefusesMinor relies on this value.
    childModeStopPlay = RankingUtil::IsMinor();
}

void ExitManager::OnFrame() {
    // Saving, closing and the play time limit are not followed in the second player's game.
    if (OnlineConstants::IsSecondPlayer()) return;
    if (childModeStopPlay) ChildModeLoadWait();
    // Runs before the check of closeAsked, so a close request that waited for this save can be met
    // in the same frame.
    if (saving) FollowSave();
    if (autoSaveCd > 0) autoSaveCd -= engine::Time::Delta();
    if (closeAsked && CanPauseNow()) AskWhenFree();
    // Quitting with the save still on its thread lets it finish: the level waits for it as it closes.
    if (stopping && (stopLeft -= engine::Time::RealDelta()) <= 0) engine::Quit();
}

// Holds the conditions that OpenExit also tests, without its message. The two must stay in step,
// because AskWhenFree drops the request even if OpenExit then declines.
bool ExitManager::CanPauseNow() const {
    return !saving && !GameBeforeEnity::IsDown() && !PeoplePlayer::instance->DoingSomething() &&
           !PeoplePlayer::instance->Mind().IsChased();
}

void ExitManager::OpenExit() {
    // The second player gets the online board instead, and this game's time is not stopped here.
    if (OnlineConstants::IsSecondPlayer()) return OnlineBoardManager::instance->OpenOnlineBoard();
    if (saving || allObj->IsActive() || gameOverObj->IsActive() || loadFailureObj->IsActive()) return;
    if (GameBeforeEnity::IsDown() || PeoplePlayer::instance->DoingSomething()) return;
    // The one refusal that is explained to the player; the others above are silent.
    if (PeoplePlayer::instance->Mind().IsChased()) return Toast(LangKey::DangerAnimalLookAtMe, 4);

    ShowLevel();
    // Lets the gray buttons give their warning again on this visit; after a save it is held back.
    saveSuccess = false;
    CheckPeopleStatus();
    PauseFor(*allObj);
    // The partner's game has to stand still as well; ResumeExit sends the matching StartGame.
    TellSecondPlayer("StopGame");
}

void ExitManager::ShowLevel() {
    const SceneInfo* info = Constants::sceneInfoMap.Find(GameData::gameLevel);
    // A level without an entry keeps the title and picture that the board already has.
    if (!info) return;
    iconSprite->sprite = BuildUtil::GetSceneSprite(GameData::gameLevel);
    sceneTitle->text = LangUtil::Pick(info->name);
}

// Sets the buttons when the board opens, and again after a failed save, since SaveGame had
// switched them all off.
void ExitManager::CheckPeopleStatus() {
    dayText->text = DayCount();
    resume.SetUsable(true);
    back.SetUsable(true);
    save.SetUsable(IsBodySafe());
    saveAndBack.SetUsable(IsBodySafe());
}

bool ExitManager::KeepsNothing() const {
    // The training keeps nothing, and the second player's game is saved by the host.
    return Level::Rules().lesson || OnlineConstants::IsSecondPlayer() || gameOverObj->IsActive() ||
           loadFailureObj->IsActive();
}

/// As the board's save button does, were the board opened now.
bool ExitManager::MaySaveNow() const {
    if (KeepsNothing()) return false;
    // With the board open, the button itself answers. After a save it stays gray, so StopSoon does
    // not write the same state twice.
    return allObj->IsActive() ? save.usable->IsActive() : CanPauseNow() && IsBodySafe();
}

// True asks the caller to keep the program open because a board is up or will come; false lets it
// close.
bool ExitManager::AskToClose() {
    if (KeepsNothing()) return false;
    // The board is already up for an earlier request, and its buttons decide.
    if (closing) return true;
    // Closed again before the board could come up: he means it. A save that runs is finished all the same.
    if (closeAsked) return false;
    closeAsked = true;
    // If the board is already open, OpenExit returns at once and AskWhenFree just marks it as
    // closing. In other cases OnFrame tries again until the player is free.
    if (CanPauseNow() || (allObj->IsActive() && !saving)) {
        AskWhenFree();
    } else if (PeoplePlayer::instance->Mind().IsChased()) {
        Toast(LangKey::DangerAnimalLookAtMe, 4);
    }
    return true;
}

// True means that a save has to be finished first and the program will then quit by itself; false
// that it may stop now.
bool ExitManager::StopSoon() {
    if (stopping) return true;
    if (!saving && !MaySaveNow()) {
        EndOnlinePlay();
        return false;
    }
    // closing makes QuitSuccess quit without its farewell, and stopping starts the time limit in
    // OnFrame.
    stopping = closing = true;
    stopLeft = kStopSeconds;
    if (saving) {
        // The running save ends the program once it is on the disk, as the board's way out does.
        ifQuit = true;
        EndOnlinePlay();
    } else {
        SaveGameAndQuit();
    }
    return true;
}

void ExitManager::AskWhenFree() {
    OpenExit();
    closeAsked = false;
    // Follows what OpenExit really did, so the mark is set only if the board is up.
    closing = allObj->IsActive();
}

void ExitManager::ResumeExit() {
    // Once a minor's play time is over, the board cannot be left this way.
    if (saving || RefusesMinor()) return;
    // Resuming withdraws the request to close, so a later way back leads to the menu again.
    closing = false;
    survivor::Sounds().PlayCancelBoard();
    engine::Time::SetScale(1);
    allObj->SetActive(false);
    TellSecondPlayer("StartGame");
}

void ExitManager::ReloadGame() {
    // Nothing is saved first, so what was done since the last save is lost.
    if (!saving) LeaveLevel(true);
}

void ExitManager::BackToMenu() {
    if (saving) return;
    EndOnlinePlay();
    // The board was opened by a request to close, so the way back ends the program instead of
    // loading the menu.
    if (closing) return engine::Quit();
    LeaveLevel(false);
}

void ExitManager::WillDieCantSave() {
    // After a save the button is gray because the work is done, not because of the player's
    // health, so the warning would be wrong.
    if (!saving && !saveSuccess) Toast(LangKey::CanNotSaveByDangerBody, 2);
}

void ExitManager::ClickWhatTypeDanger(int type) {
    // A type outside the list, 0 to 9, is ignored.
    if (type >= 0 && type < std::ssize(kDangerMsg)) GMManager::instance->ShowText(LangUtil::Pick(kDangerMsg[type]), 2);
}

void ExitManager::OpenGameOver() {
    if (saving) return;
    whyDieText->text = LangUtil::GetValue(CauseOfDeath());
    gameOverDayText->text = DayCount();
    // From here on gameOverObj is active, which makes KeepsNothing true: closing asks nothing and
    // a stop saves nothing.
    PauseFor(*gameOverObj);
    EndOnlinePlay();
}

void ExitManager::OpenLoadFailure(std::string_view reason) {
    // The first failure stays on the board; later ones are not even reported.
    if (loadFailureObj->IsActive()) return;
    engine::Errors::Report("Loading the level", reason);
    loadFailureText->text = reason;
    GameBeforeEnity::instance->EndMengban();
    engine::Time::SetScale(0);
    loadFailureObj->SetActive(true);
}

void ExitManager::OpenWorldLost(std::string_view detail) {
    // OpenLoadFailure makes the same check, but the lines after it would still replace the text of
    // an earlier failure and offer a fresh start for it.
    if (loadFailureObj->IsActive()) return;
    OpenLoadFailure(detail);
    // Must follow OpenLoadFailure, which reports the detail and also writes it into this text.
    loadFailureText->text = LangUtil::Pick(kWorldLost);
    afreshBtn->SetActive(true);
}

void ExitManager::StartAfresh() {
    if (!SqliteUtil::ResetLevel(GameData::gameLevel)) {
        loadFailureText->text = LangUtil::Pick(kAfreshFailed);
        // The board stays open, so the player can try again or leave.
        return;
    }
    LeaveLevel(true);
}

void ExitManager::SaveGame() {
    if (OnlineConstants::IsSecondPlayer() || saving) return;
    // These are copies, but they refer to the same buttons. Success gives back resume and back;
    // failure sets all four through CheckPeopleStatus.
    for (const Choice& choice : {resume, save, back, saveAndBack}) choice.SetUsable(false);
    Toast(LangKey::DoSaving, 4);
    StartSave(false);
}

void ExitManager::SaveGameAndQuit() {
    if (OnlineConstants::IsSecondPlayer() || saving) return;
    SaveGame();
    // Must come after SaveGame: StartSave clears ifQuit, so setting it earlier would be lost.
    ifQuit = true;
    EndOnlinePlay();
}

void ExitManager::AutoSaveGame(float waitTime) {
    const PeoplePlayer& player = *PeoplePlayer::instance;
    if (OnlineConstants::IsSecondPlayer() || saving || autoSaveCd > 0) return;
    if (player.IfDoPickThing() || player.Mind().IsChased() || !IsBodySafe()) return;
    // Starts with the request, not with the finished save, so further requests are turned away
    // while this one is still waiting.
    autoSaveCd = kAutoSaveCooldown;
    Start(StartAutoSaveGame(waitTime));
}

engine::Sequence ExitManager::StartAutoSaveGame(float waitTime) {
    co_await engine::Seconds(waitTime);
    // The state was checked at the request, but it can have changed during the wait, so it is
    // asked again.
    if (PeoplePlayer::instance->IfDoPickThing()) co_return;
    Toast(LangKey::AutoSaveGame, 2);
    co_await engine::RealSeconds(1);
    // Waits as long as it takes for the things to be put back, and goes straight on if they
    // already are.
    if (!AreAllThingsInPlace()) co_await engine::Until(AreAllThingsInPlace);
    // The player may have sickened or died since the request, and the last good save must outlive that.
    if (!PeoplePlayer::instance->IfDoPickThing() && !saving && IsBodySafe()) StartSave(true);
}

void ExitManager::StartSave(bool automatic) {
    saving = true;
    ifAutoSave = automatic;
    ifQuit = false;
    checkSaveTime = 0;
    // Reset before the save is started: a 100 left from the last one would make FollowSave report
    // success at once.
    myProcess = 0;
    GMManager::instance->ShowJinduObj();
    PlaceManager::instance->SaveChangeDataObj();
}

void ExitManager::GetSaveProcess(int jindu) {
    // Only stored here; the end of the save is dealt with in FollowSave, as part of the frame.
    myProcess = jindu;
}

void ExitManager::FollowSave() {
    GMManager::instance->SetJinduValue(myProcess);
    // Real time, since a save from the board runs while the game's time is stopped.
    checkSaveTime += engine::Time::RealDelta();
    // Asked before the time limit, so a save that completes in the very last moment still counts.
    if (myProcess >= kSaveDone) {
        SaveGameSuccess();
    } else if (checkSaveTime > kSaveTimeLimit) {
        GiveUpSave(LangUtil::GetValue(LangKey::SaveDataErrorPlsRetry));
    }
}

void ExitManager::EndSave() {
    saving = false;
    GMManager::instance->HideJinduObj();
}

void ExitManager::SaveGameSuccess() {
    EndSave();
    Toast(LangKey::SaveGameSuccess, 3);
    // An automatic save does not count as one made from the board.
    if (!ifAutoSave) saveSuccess = true;
    if (ifQuit) {
        Start(QuitSuccess());
        return;
    }
    // The two save buttons stay off, as nothing has changed since while the game is paused.
    resume.SetUsable(true);
    back.SetUsable(true);
    UploadRanking();
}

void ExitManager::SaveFailed(DatabaseError::Cause cause) {
    // A failure that arrives after the time limit has already ended the save is ignored, so the
    // player is not told twice.
    if (saving) GiveUpSave(ReasonOf(cause));
}

void ExitManager::GiveUpSave(std::string_view reason) {
    EndSave();
    GMManager::instance->ShowText(reason, kFailureSeconds);
    PlaceManager::instance->ResumeStreaming();
    CheckPeopleStatus();
    // The system is waiting for the program to stop, so there is no time left for another try.
    if (stopping) engine::Quit();
}

engine::Sequence ExitManager::QuitSuccess() {
    // It is on the disk.
    if (closing) {
        engine::Quit();
        co_return;
    }
    // The waits are in real seconds because the board has stopped time; together they leave 3.5
    // seconds for the two messages.
    co_await engine::RealSeconds(1.5f);
    Toast(LangKey::DoQuiting, 2);
    co_await engine::RealSeconds(2);
    LeaveLevel(false);
}

/// Says so, too.
bool ExitManager::RefusesMinor() const {
    // Asks for the play time anew at each call, so the answer can change during a session.
    if (!childModeStopPlay || RankingUtil::PeopleModeCanPlayTime()) return false;
    GMManager::instance->ShowText(kYouthModeRefusal, 3);
    return true;
}

void ExitManager::ChildModeLoadWait() {
    if ((childModeTimeBet -= engine::Time::RealDelta()) > 0) return;
    childModeTimeBet = kChildModePeriod;
    // If the board cannot open just now, the next try comes a minute later.
    if (RefusesMinor()) OpenExit();
}

void ExitManager::SyncOnlineStopGame() {
    engine::Time::SetScale(0);
    // Shown for up to 120 seconds, as the friend's pause may be long; SyncOnlineStartGame follows
    // it with its own message.
    Toast(LangKey::FriendStopGame, 120);
}

void ExitManager::SyncOnlineStartGame(bool stopGame, bool stopApp) {
    // Time goes on only when neither reason to stand still is left.
    if (stopGame || stopApp) return;
    engine::Time::SetScale(1);
    Toast(LangKey::FriendResumeGame, 2);
}
