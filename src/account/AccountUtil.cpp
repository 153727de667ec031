/*
 * Remembers the signed-in account, the last login and the day of the last backup between runs, and
 * prepares what the server calls need from them. Plain values go to Prefs, while the login token
 * and the password go to the credential store, so reading or clearing an account touches both. It
 * also turns the server's error codes into text in the player's language and adds the account's id
 * and token to a form before it is sent.
 */
#include "account/AccountUtil.h"

#include <algorithm>

#include "account/RankingUtil.h"
#include "core/LangUtil.h"
#include "engine/platform/CredentialStore.h"
#include "persistence/Prefs.h"
#include "persistence/PrefsUtil.h"

namespace AccountUtil {
namespace {

namespace Secrets = engine::CredentialStore;

// kSign and kPassword are keys of the credential store, the others of Prefs. A changed key would
// leave the values already stored on a device unread.
constexpr std::string_view kUid = "account_uid";
constexpr std::string_view kNickname = "account_nickname";
constexpr std::string_view kSign = "account_sign";
constexpr std::string_view kUsername = "account_local_username";
constexpr std::string_view kPassword = "account_local_password";
constexpr std::string_view kLastBackupDay = "last_backup_day";

// Each row has the server's code, then its text in simplified Chinese, traditional Chinese and
// English. The code is the lookup key, so its spelling must stay as it is: GameServer looks up
// "UnknowError" in exactly this form.
constexpr std::pair<std::string_view, Phrase> kErrorRows[] = {
    {"AccountExist", {"用户名已被注册，请更换", "用戶名已被注冊，請更換", "The account already exists"}},
    {"ParamError", {"参数错误", "參數錯誤", "Parameter error"}},
    {"SignNotMatch", {"登录已过期", "登錄已過期", "Login expired"}},
    {"UserOrPassError", {"用户名或密码错误", "用戶名或密碼錯誤", "Wrong account or password"}},
    {"AccountFrozen", {"账户被锁定", "賬戶被鎖定", "Account is locked"}},
    {"AccountTooMuch", {"你注册太多账号!", "你注冊太多賬號!", "You have too many accounts"}},
    {"UnknowError", {"未知错误", "未知錯誤", "Unknow error"}},
    {"UpdateGame", {"请升级游戏", "請升級遊戲", "Please update game!"}},
    {"Hour48Limit", {"二次申请需要超过48小时", "二次申請需要超過48小時", "48 hours limit"}},
    {"ForbidenForApply", {"违规禁止申请", "違規禁止申請", "Forbid!"}},
    {"TooManyFrozen", {"账户锁定达到上限", "賬戶鎖定達到上限", "Forbid!"}},
    {"ParamMailError", {"邮箱格式错误", "郵箱格式錯誤", "Email Error!"}},
    {"WaitSomeTimeFive", {"不能频繁使用！", "不能頻繁使用！", "Wait a moment!"}},
    {"TooManyMailBind", {"该邮箱绑定太多账户", "該郵箱綁定太多賬戶", "Too many bind this email!"}},
    {"AccountNotExist", {"错误的用户信息！", "錯誤的用戶信息！", "Wrong account!"}},
    {"NotOpen", {"暂未开启!", "暫未開啟!", "Pending..."}},
    {"ServiceNotReady", {"服务器维护中!", "服務器維護中!", "Server maintenance!"}},
    {"YouAreNot", {"您不符合条件!", "您不符合條件!", "You can't do that!"}},
    {"TodayNoneTomorrowCome",
     {"今日总份额用完，请明天再使用！", "今日總份額用完，請明天再使用！", "Quota used up today. Try tomorrow!"}},
    {"CantFindCaller", {"无法定位求救者!", "無法定位求救者!", "Unable to locate the caller!"}},
    {"OnlineFind", {"搜救定位中...", "搜救定位中...", "Searching..."}},
};
constexpr Table<std::string_view, Phrase> errorMsgMap{kErrorRows};

}  // namespace

std::string GetErrorMsg(std::string_view code) {
    // Null means that the code has no row; it may then be a sentence of the server's own.
    const Phrase* text = errorMsgMap.Find(code);
    return text ? LangUtil::Pick(*text) : std::string(code);
}

std::string GetPhoneId() {
    return PrefsUtil::GetPhoneId();
}

std::optional<AccountInfo> GetAccountInfo() {
    const auto nickname = Prefs::GetString(kNickname);
    const auto sign = Secrets::Get(kSign);
    // One missing entry is enough to count as signed out, so a half-written account is not used.
    if (!Prefs::HasKey(kUid) || !nickname || !sign) return std::nullopt;
    return AccountInfo{.id = Prefs::GetInt(kUid), .nickName = *nickname, .sign = *sign};
}

// Not the reverse of GetAccountInfo: the nickname is decoded from hex on its way in and read back
// as plain text. Storing an account that GetAccountInfo returned would decode its name a second
// time; use SetAccountNickname for a plain name.
void SetAccountInfo(const AccountInfo& account) {
    Prefs::SetInt(kUid, account.id);
    SetAccountHexNickname(account.nickName);
    Secrets::Set(kSign, account.sign, Secrets::Kind::Token);
}

void SetAccountHexNickname(std::string_view hexNickname) {
    SetAccountNickname(RankingUtil::HexStr2Str(hexNickname));
}

void SetAccountNickname(std::string_view nickname) {
    Prefs::SetString(kNickname, nickname);
}

// Removes the three entries that GetAccountInfo asks for, so that it returns none afterwards.
void ClearAccountInfo() {
    Prefs::DeleteKey(kUid);
    Prefs::DeleteKey(kNickname);
    Secrets::Erase(kSign);
}

// For account 7, a form of level=3 becomes uid=7, level=3, sign=token. A "uid" that is already
// there keeps its place and value, even if it differs from the account's id.
engine::HttpForm SignedForm(const AccountInfo& account, engine::HttpForm fields) {
    if (std::ranges::none_of(fields, [](const auto& field) { return field.first == "uid"; })) {
        fields.insert(fields.begin(), {"uid", std::to_string(account.id)});
    }
    fields.emplace_back("sign", account.sign);
    return fields;
}

std::string GetTempUsername() {
    return Prefs::GetString(kUsername).value_or("");
}

void SetTempUsername(std::string_view username) {
    Prefs::SetString(kUsername, username);
}

// An empty text stands both for a password never stored and for one stored empty.
std::string GetTempPassword() {
    return Secrets::Get(kPassword).value_or("");
}

void SetTempPassword(std::string_view password) {
    Secrets::Set(kPassword, password, Secrets::Kind::Password);
}

bool CheckLastBackupDay() {
    // With no day stored the optional is empty and equals no date, so the answer is false. It
    // turns false again as soon as the game's date text changes.
    return Prefs::GetString(kLastBackupDay) == PrefsUtil::GetGameDateStr();
}

void SetLastBackupDay() {
    Prefs::SetString(kLastBackupDay, PrefsUtil::GetGameDateStr());
}

}  // namespace AccountUtil
