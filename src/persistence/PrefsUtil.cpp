/*
 * Reads and writes the settings and counters that apply to the whole installation, each through a
 * typed key constant declared at the top. The functions add the rules that the raw keys lack:
 * limits on balances, platform checks, hashing of the guardian's password and expiry by date.
 * Day-based rules share Today, so that they all follow the local calendar. For some keys mere
 * existence is the answer, and the value written to them is not looked at.
 */
#include "persistence/PrefsUtil.h"

#include <algorithm>
#include <chrono>

#include "core/GameData.h"
#include "core/tables/Releases.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/PasswordHash.h"
#include "engine/platform/Platform.h"
#include "persistence/store/PrefKey.h"

// The keys that hold one value for the whole installation. Those of the levels are in PrefsUtilLevels.cpp.
namespace PrefsUtil {
namespace {

namespace LocalClock = engine::LocalClock;
namespace Platform = engine::Platform;

constexpr TextKey kLanguage{"language"};
constexpr IntKey kSound{"sound_setting", 1};
constexpr IntKey kFps{"velunder_fps", 60};
constexpr IntKey kAutoSaveFinishTask{"auto_save_finish_task", 1};
constexpr IntKey kAutoSaveOverNight{"auto_save_over_night", 1};
constexpr IntKey kToolSwitch{"tool_switch"};

constexpr IntKey kGold{"velunder_gold_luobo_num", 10};
// A family of keys, one for each thing, picked by the enumerator's name; renaming a ShopThing
// therefore loses what was stored for it.
constexpr IntKeys kShopThing{"shopthing_"};

constexpr IntKey kGameVersion{"game_version"};
constexpr IntKeys kAndroidTipClosed{"close_android_tip"};
constexpr IntKey kAndroid50Enter{"android_50_enter"};

constexpr TextKey kPhoneId{"velunder_phone_id"};
constexpr TextKey kGuestUser{"guest_user"};
constexpr TextKey kGameCenterUser{"game_center_user"};
constexpr IntKeys kTopDay{"level_top_day_"};
constexpr IntKeys kPerfectData{"level_perfect_data_"};
constexpr IntKey kLastPlayLevel{"velunder_last_play_level", 1};
constexpr IntKey kLastBackupUser{"velunder_lastbackup_uid"};

constexpr IntKey kPeopleMode{"velunder_people_mode", static_cast<int>(PeopleMode::Man)};
constexpr IntKey kPeopleModeShowCount{"velunder_people_mode_show_count"};
constexpr TextKey kGuardianPassword{"velunder_people_mode_password"};
constexpr IntKey kChildModeSince{"velunder_child_mode_date_timespan"};
constexpr TextKey kChildModeDay{"velunder_child_mode_game_date_str"};
constexpr IntKey kChildModeMinutes{"velunder_child_mode_game_time_minute"};
constexpr IntKey kRealNameResult{"velunder_fcm_auth_data"};
constexpr IntKey kPrivacyAgreed{"velunder_yinsi_agree"};
constexpr IntKey kPrivacyRead{"velunder_yinsi_read"};
constexpr IntKey kPermissionsAsked{"velunder_androidright_ask"};

constexpr IntKey kTickets{"velunder_sos_ticket_count"};
constexpr IntKey kTicketDate{"velunder_sos_ticket_add_date"};
constexpr IntKey kOnlineOpen{"velunder_online_status"};
constexpr IntKey kOnlineOpenUntil{"velunder_online_status_temp"};
constexpr IntKey kNoWifiCount{"velunder_nowifi_count"};

constexpr IntKey kFreeMapMinutes{"velunder_free_map"};
constexpr TextKey kLastKaweiDay{"last_kawei_day"};
constexpr IntKey kWowMusic{"velunder_wow_music"};

constexpr int kMaxGold = 999999;
constexpr int kMaxPeopleModeShowCount = 10;
// Counted in calendar days, the day of the unlock included; see GetOnlineOpenStatus.
constexpr std::chrono::days kTemporaryUnlock{2};

int Today() {
    return LocalClock::DateNumber(LocalClock::Now());
}

}  // namespace

// A stored choice comes before the system's language, and one that no longer parses reads as
// Chinese. Without a stored choice the system is asked at each call and nothing is saved, so the
// game follows a later change of the system's language.
Language GetLanguage() {
    if (kLanguage.Exists()) return engine::ParseEnum<Language>(kLanguage.Get()).value_or(Language::Chinese);
    switch (Platform::Language()) {
        case engine::SystemLanguage::ChineseSimplified: return Language::Chinese;
        case engine::SystemLanguage::ChineseTraditional: return Language::ChineseFt;
        default: return Language::English;
    }
}

void SetLanguage(Language lang) {
    // Stored by name, so Language may be reordered freely, but a renamed enumerator makes an old
    // choice unreadable.
    kLanguage.Set(engine::NameOf(lang));
}

int GetSoundSettingStatus() {
    return kSound.Get();
}

void SetSoundSetting(int conf) {
    kSound.Set(conf);
}

int GetAutoSaveFinishTask() {
    return kAutoSaveFinishTask.Get();
}

void SetAutoSaveFinishTask(int conf) {
    kAutoSaveFinishTask.Set(conf);
}

int GetAutoSaveOverNight() {
    return kAutoSaveOverNight.Get();
}

void SetAutoSaveOverNight(int conf) {
    kAutoSaveOverNight.Set(conf);
}

int GetFps() {
    return kFps.Get();
}

void SetFps(int fps) {
    // Any rate other than 30 and 60 becomes 45, so 120 is stored as 45.
    kFps.Set(fps == 30 || fps == 60 ? fps : 45);
}

int GetToolSwitch() {
    return kToolSwitch.GetOrCreate();
}

void SetToolSwitch(int tool) {
    kToolSwitch.Set(tool);
}

int GetGoldLuoboNum() {
    // Only the result is limited and the stored number stays as it is: 2000000 reads as 999999,
    // and -20 as 0.
    return std::clamp(kGold.GetOrCreate(), 0, kMaxGold);
}

void AddGoldLuoboNum(int num) {
    // From the balance as it reads, so that a crafted one beyond either end comes to it.
    const std::int64_t stored = kGold.GetOrCreate();
    // In 64 bits, as the balance plus a large `num` can exceed an int. With -20 stored and 5
    // added, the balance reads as 0, `after` is 5 and the amount to add is 25, which brings the
    // stored number to 5.
    const std::int64_t after = std::min<std::int64_t>(std::int64_t{GetGoldLuoboNum()} + num, kMaxGold);
    // Added as a difference rather than set as a total, as Prefs::AddInt wants for counters that a
    // save changes too. The difference can itself leave the range of an int when the stored number
    // is near the lowest one, hence the clamp.
    kGold.Add(engine::ClampToInt(after - stored));
}

void SetStaticGoldLuoboNum(int num) {
    // Stored without a limit; GetGoldLuoboNum applies it when reading.
    kGold.Set(num);
}

int GetShopThingStatus(ShopThing thing) {
    return kShopThing[engine::NameOf(thing)].Get();
}

void SetShopThingStatus(ShopThing thing, int stat) {
    kShopThing[engine::NameOf(thing)].Set(stat);
}

int GetGameVersion() {
    return kGameVersion.Get();
}

void SetGameVersion(int version) {
    kGameVersion.Set(version);
}

// The key carries the current version, so a tip closed in one version is open again in the next.
int GetAndroidTip() {
    return kAndroidTipClosed[Constants::VersionCurrent].Get();
}

void SetAndroidTipClose() {
    kAndroidTipClosed[Constants::VersionCurrent].Set(1);
}

// True on every platform but Android, where the key has to exist first.
bool IfAndroid50Enter() {
    return !Platform::IsAndroid() || kAndroid50Enter.Exists();
}

void SetAndroid50Enter() {
    if (Platform::IsAndroid()) kAndroid50Enter.Set(1);
}

// An iPhone is asked each time and nothing is stored. Elsewhere the first id is kept, so later
// calls return the same one even if the platform would by then report another.
std::string GetPhoneId() {
    if (Platform::IsIPhone()) return Platform::DeviceId();
    if (!kPhoneId.Exists()) kPhoneId.Set(Platform::DeviceId());
    return kPhoneId.Get();
}

std::string GetGameCenterUserName() {
    // The name is built from the time and a random number, so it must be stored at once: a second
    // call would make a different one.
    if (!kGuestUser.Exists()) {
        kGuestUser.Set(fmt::format("Guest{}_{}", LocalClock::DateTimeNumber(LocalClock::Now()),
                                   engine::Random::Range(1000, 9999)));
    }
    return kGuestUser.Get();
}

void SetGameCenterUserName(std::string_view name) {
    kGameCenterUser.Set(name);
}

int GetLevelTopDay(std::string_view key) {
    return kTopDay[key].Get();
}

void SetLevelTopDay(std::string_view key, int day) {
    kTopDay[key].Set(day);
}

int GetLevelPerfectData(std::string_view key) {
    return kPerfectData[key].Get();
}

void SetLevelPerfectData(std::string_view key, int progress) {
    kPerfectData[key].Set(progress);
}

int GetLastPlayLevel() {
    return kLastPlayLevel.Get();
}

void SetLastPlayLevel(int level) {
    kLastPlayLevel.Set(level);
}

int GetLastBackupUser() {
    return kLastBackupUser.Get();
}

void SetLastBackupUser(int uid) {
    kLastBackupUser.Set(uid);
}

// On Android the store decides, on an iPhone the system's language; the language chosen in the
// game plays no part. Other platforms never need the mode.
bool NeedPeopleMode() {
    if (Platform::IsAndroid()) return !GameData::inGooglePlay;
    return Platform::IsIPhone() && Platform::Language() == engine::SystemLanguage::ChineseSimplified;
}

bool GetPeopleMode() {
    // True means that child mode is off. Where the mode is not needed this holds whatever is
    // stored.
    return !NeedPeopleMode() || kPeopleMode.Get() != static_cast<int>(PeopleMode::Child);
}

void SetPeopleMode(int type) {
    if (NeedPeopleMode()) kPeopleMode.Set(type);
}

int GetPeopleModeShowCount() {
    return kPeopleModeShowCount.Get();
}

void SetPeopleModeShowCount() {
    // While the flag is set, further calls count nothing. It is raised even when the count has
    // already reached its maximum of 10.
    if (hasAddPeopleModeCount) return;
    hasAddPeopleModeCount = true;
    if (kPeopleModeShowCount.Get() < kMaxPeopleModeShowCount) kPeopleModeShowCount.Add(1);
}

// Only a hash is kept, so GetPeopleModeChildPass returns that and not the password; compare
// through CheckPeopleModeChildPass. An empty password skips the hashing.
void SetPeopleModeChildPass(std::string_view pass) {
    if (NeedPeopleMode()) kGuardianPassword.Set(pass.empty() ? "" : engine::HashPassword(pass));
}

std::string GetPeopleModeChildPass() {
    return NeedPeopleMode() ? kGuardianPassword.Get() : "";
}

bool CheckPeopleModeChildPass(std::string_view pass) {
    return engine::PasswordMatches(GetPeopleModeChildPass(), pass);
}

int GetChildModeDate() {
    return kChildModeSince.Get();
}

// Stores a clock count from GetCurrentTimeSpan, not a date number like those of Today, so the two
// must not be compared.
void SetChildModeDate() {
    kChildModeSince.Set(GetCurrentTimeSpan());
}

std::string GetChildModeGameDateStr() {
    return kChildModeDay.Get();
}

void SetChildModeGameDateStr(std::string_view dateStr) {
    kChildModeDay.Set(dateStr);
}

int GetChildModeTimeMinute() {
    return kChildModeMinutes.Get();
}

void SetChildModeTimeMinute(int minutes) {
    kChildModeMinutes.Set(minutes);
}

int GetFcmAuthDataType() {
    return kRealNameResult.Get();
}

void SetFcmAuthData(int data) {
    kRealNameResult.Set(data);
}

int GetYinsiState() {
    return kPrivacyAgreed.Get();
}

void SetYinsiStateAgree() {
    kPrivacyAgreed.Set(1);
}

int GetYinsiReadState() {
    return kPrivacyRead.Get();
}

void SetYinsiReadStateAgree() {
    kPrivacyRead.Set(1);
}

bool GetAndroidRightAskState() {
    return kPermissionsAsked.Exists();
}

void SetAndroidRightAskState() {
    kPermissionsAsked.Set(1);
}

int GetSosTicketCount() {
    return kTickets.Get();
}

void SetSosTicketCount(int num) {
    kTickets.Set(num);
    // Setting the count also stamps today as the date of the last addition; spending a ticket
    // leaves that date alone.
    SetTicketAddDate();
}

void CostSosTicket() {
    // The check keeps the count from falling below zero.
    if (kTickets.Get() > 0) kTickets.Add(-1);
}

int GetTicketAddDate() {
    return kTicketDate.Get();
}

void SetTicketAddDate() {
    kTicketDate.Set(Today());
}

bool GetOnlineOpenStatus() {
    // Open for good, or until the stored day begins. An unlock made on the 10th stores the 12th:
    // it holds on the 10th and 11th, whatever the hour it was made, and ends as the 12th starts.
    return kOnlineOpen.Get() > 0 || Today() < kOnlineOpenUntil.Get();
}

void SetOnlineOpenStatus() {
    kOnlineOpen.Set(1);
}

// Ends the lasting unlock only; a temporary one keeps its own key and runs on.
void CleanOnlineOpenStatus() {
    kOnlineOpen.Delete();
}

int GetOnlineOpenTempStatus() {
    return kOnlineOpenUntil.Get();
}

void SetOnlineOpenTempStatus() {
    kOnlineOpenUntil.Set(LocalClock::DateNumber(LocalClock::Now() + kTemporaryUnlock));
}

void CleanTempOnlineOpenStatus() {
    kOnlineOpenUntil.Delete();
}

int GetNoWifiCount() {
    return kNoWifiCount.Get();
}

void AddNoWifiCount() {
    kNoWifiCount.Add(1);
}

void ClearNoWifiCount() {
    kNoWifiCount.Set(0);
}

int GetFreeMapTime() {
    return kFreeMapMinutes.Get();
}

void SetFreeMapTime(int time) {
    kFreeMapMinutes.Set(time);
}

// Compares calendar days, so the mark lapses at local midnight rather than after 24 hours.
bool CheckLastKaweiDay() {
    return kLastKaweiDay.Get() == GetGameDateStr();
}

void SetLastKaweiDay() {
    kLastKaweiDay.Set(GetGameDateStr());
}

// The key's existence turns the music on, so storing 0 would not turn it off.
bool WowMusic() {
    return kWowMusic.Exists();
}

void SetWowMusicOn() {
    kWowMusic.Set(1);
}

// Counts in the unit of LocalClock::Now since that clock's epoch, so a change of its precision
// would alter the meaning of values already stored.
int GetCurrentTimeSpan() {
    return static_cast<int>(LocalClock::Now().time_since_epoch().count());
}

std::string GetGameDateStr() {
    return std::to_string(Today());
}

}  // namespace PrefsUtil
