#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "core/Wuping.h"

/// The game's preferences: every key, type and default in one place. Reads come from memory and are cheap; writes
/// reach the disk soon after the frame, or together with the save or transaction they are made in (see Storage).
/// Dates are local, as yyyyMMdd.
namespace PrefsUtil {

// Settings

/// Until one is chosen, the language of the system.
Language GetLanguage();
void SetLanguage(Language lang);
/// 1 on (the default), 0 off. The two automatic saves likewise.
int GetSoundSettingStatus();
void SetSoundSetting(int conf);
int GetAutoSaveFinishTask();
void SetAutoSaveFinishTask(int conf);
int GetAutoSaveOverNight();
void SetAutoSaveOverNight(int conf);
int GetFps();
/// Anything but 30 and 60 is stored as 45.
void SetFps(int fps);
/// The tab of the build menu that was left open; 0 for none.
int GetToolSwitch();
void SetToolSwitch(int tool);

// Gold carrots (luobo) and upgrades

/// Held between 0 and 999999, whatever is stored.
int GetGoldLuoboNum();
/// Negative for a price. The balance is capped at 999999; a price may take what is stored below 0, which reads as 0.
void AddGoldLuoboNum(int num);
void SetStaticGoldLuoboNum(int num);
/// 1 bought, 0 not.
int GetShopThingStatus(ShopThing thing);
void SetShopThingStatus(ShopThing thing, int stat);

// Releases

/// The release whose schema the save database has reached; 0 for none.
int GetGameVersion();
void SetGameVersion(int version);
/// 1 once this release's start-up notice was closed.
int GetAndroidTip();
void SetAndroidTipClose();
bool IfAndroid50Enter();
void SetAndroid50Enter();

// Identity and platform services

/// The device's id. Except on an iPhone it is stored at the first call and stays for the life of the installation.
std::string GetPhoneId();
/// The local guest's name, made up at the first call.
std::string GetGameCenterUserName();
void SetGameCenterUserName(std::string_view name);
/// The best score reported to a leaderboard.
int GetLevelTopDay(std::string_view key);
void SetLevelTopDay(std::string_view key, int day);
/// The progress of an achievement, in percent.
int GetLevelPerfectData(std::string_view key);
void SetLevelPerfectData(std::string_view key, int progress);
int GetLastPlayLevel();
void SetLastPlayLevel(int level);
int GetLastBackupUser();
void SetLastBackupUser(int uid);

// Youth mode, real-name check (fcm) and privacy (yinsi)

/// The youth-mode board has been counted in this run.
inline bool hasAddPeopleModeCount = false;

/// Whether this edition and device apply youth mode. Where they do not, its mode and password are never stored.
bool NeedPeopleMode();
/// True for an adult.
bool GetPeopleMode();
/// Takes the number of a `PeopleMode`.
void SetPeopleMode(int type);
int GetPeopleModeShowCount();
/// Counts this run, once.
void SetPeopleModeShowCount();
/// Stores a salted hash of the guardian's password; an empty one removes it.
void SetPeopleModeChildPass(std::string_view pass);
/// The stored hash; empty when there is no password.
std::string GetPeopleModeChildPass();
bool CheckPeopleModeChildPass(std::string_view pass);
/// The `GetCurrentTimeSpan` at which youth mode was turned on.
int GetChildModeDate();
void SetChildModeDate();
/// The day that the minutes played belong to.
std::string GetChildModeGameDateStr();
void SetChildModeGameDateStr(std::string_view dateStr);
int GetChildModeTimeMinute();
void SetChildModeTimeMinute(int minutes);
inline constexpr int kFcmUnverified = 0, kFcmAdult = 1, kFcmMinor = 2;
int GetFcmAuthDataType();
void SetFcmAuthData(int data);
int GetYinsiState();
void SetYinsiStateAgree();
int GetYinsiReadState();
void SetYinsiReadStateAgree();
bool GetAndroidRightAskState();
void SetAndroidRightAskState();

// Rescue tickets, network and online play

int GetSosTicketCount();
/// Also stamps today as the day of the last grant.
void SetSosTicketCount(int num);
void CostSosTicket();
int GetTicketAddDate();
void SetTicketAddDate();
/// Whether online play is unlocked now, for good or for a while.
bool GetOnlineOpenStatus();
void SetOnlineOpenStatus();
void CleanOnlineOpenStatus();
/// The first day on which the temporary unlock no longer holds.
int GetOnlineOpenTempStatus();
/// Unlocks online play for today and tomorrow.
void SetOnlineOpenTempStatus();
void CleanTempOnlineOpenStatus();
int GetNoWifiCount();
void AddNoWifiCount();
void ClearNoWifiCount();

// Level map, the daily move for a player who is stuck (kawei), music

/// Minutes left.
int GetFreeMapTime();
void SetFreeMapTime(int time);
/// Whether the move was used today.
bool CheckLastKaweiDay();
void SetLastKaweiDay();
bool WowMusic();
void SetWowMusicOn();

/// Seconds since 1970 on the local clock.
int GetCurrentTimeSpan();
/// Today.
std::string GetGameDateStr();

// Progress in a level. Level 0 is the training.

inline constexpr int kLevelLocked = -1;
inline constexpr int kLevelOpen = 0;     ///< Not started, or reset.
inline constexpr int kLevelStarted = 1;  ///< Its world has rows.
inline constexpr int kLevelPassed = 2;   ///< Its main task is done.
inline constexpr int kLevelPerfect = 3;  ///< Both hidden quests are done too.

int GetLevelStatus(int level);
void SetLevelStatus(int level, int status);
/// 1 at least.
int GetGameLevelDay(int level);
void SetGameLevelDay(int level, int day);
int GetLevelPlantsStatus(int level);
void SetLevelPlantsStatus(int level, int status);
/// Above 0: the reward for a perfect finish applies.
int GetPefectStatus(int level);
void SetPefectStatus(int level, int status);
/// The task board's count toward its next task.
int GetTaskTime(int level);
void SetTaskTime(int time, int level);
/// 1: the level's map (ditu) is open for good, which is what `LockedDituStatus` stores.
int GetDituStatus(int level);
void LockedDituStatus(int level);
/// False only while the level's last cloud backup is current.
bool LevelCanBackup(int level);
void SetLevelCanBackup(int level, int value);
void TrancuteLevelBackup(int level);

// A level's counters

int GetBigAnimalDay(int level);
void SetBigAnimalDay(int level, int day);
int GetMiddleAnimalDay(int level);
void SetMiddleAnimalDay(int level, int day);
/// The earliest day of the next camp raid. Days before 30 are not stored.
int GetAttackAnimalDay(int level);
void SetAttackAnimalDay(int level, int day);
int GetFishingToolCount(int level);
void SetFishingToolCount(int level, int count);
/// The difficulty of camp raids, 0 to 3; -1 until chosen.
int GetAnimalAttackLevel(int level);
void SetAnimalAttackLevel(int level, int status);
int GetChoseAnimalAttackDay(int level);
void SetChoseAnimalAttackDay(int level, int day);

// The trap counters belong to the host: the second player reads 0 and stores nothing.

int GetTrapAnimalCd(int level);
void SetTrapAnimalCd(int level, int cooldown);
/// Counts the cooldown down by one.
void CheckTrapAnimalCdDown(int level);
int GetTrapDieAnimalCount(int level);
void AddTrapAnimalDieCount(int level);

// The player in a level

/// None when nothing is stored.
std::optional<std::string> GetPrefsPlayerInfo(PrefsPlayerInfo playerInfo, int level);
/// None removes the stored text.
void SetPrefsPlayerInfo(PrefsPlayerInfo playerInfo, int level, const std::optional<std::string>& value);
int GetClothesDayNum(int level, Clothes clothes);
void SetClothesDayNum(int level, Clothes clothes, int day);
Wuping GetClothesDetail(int level, Clothes clothes);
void SetClothesDetailNum(int level, Clothes clothes, Wuping wp);
std::optional<std::string> GetFamilyDateStr(int level);
void SetFamilyDateStr(int level, std::string_view dateStr);
int GetRankingParam(RankingParam param, int level);
void AddRankingParam(RankingParam param, int level, int num);

// Hidden quests

/// Level 6: Scorpio's hooks.
int GetDreamTianxieGouNum();
void SetDreamTianxieGouNum(int num);
/// Level 8: days the harp was played.
int GetShuqinPlayDayNum();
void SetShuqinDayNum(int num);
/// Level 9: big strawberries planted, and the mural's message.
int GetDacaomeiPlantNum();
void SetDacaomeiPlantNum(int num);
std::string GetMengguBihuaMessage();
void SetMengguBihuaMessage(std::string_view msg);
/// Level 12: the music signs collected, joined by ",". Storing none leaves the stored ones.
std::string GetYoumingMusicSign();
void SetYoumingMusicSign(const std::vector<std::string>& signs);
void SetYoumingMusicSignByString(std::string_view signStr);

/// Takes the level's preferences back to open and not started. `SqliteUtil::ResetLevel` removes its rows as well.
void ResetLevelData(int level);
/// The day reached in each level, in the order the levels open, joined by "_".
std::string GetAllLevelDateInfo();

}  // namespace PrefsUtil
