#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/AccountRecords.h"
#include "core/GameEnums.h"
#include "core/Phrase.h"
#include "core/Wuping.h"
#include "core/tables/Table.h"
#include "engine/platform/Http.h"
#include "engine/render/Sprite.h"

/// A medal (xunzhang) of the ranking screens.
struct Medal {
    std::string_view icon;
    Phrase title;
};

/// The account that this device remembers, the server's error texts, and the counters that the ranking is made of.
/// Main thread only.
namespace AccountUtil {

/// The text of a server error code; anything else comes back unchanged.
std::string GetErrorMsg(std::string_view code);
std::string GetPhoneId();

/// None unless the id, the nickname and the login token are all stored.
std::optional<AccountInfo> GetAccountInfo();
/// Takes an account as the server sends it, with its nickname in hex text.
void SetAccountInfo(const AccountInfo& account);
void SetAccountHexNickname(std::string_view hexNickname);
void SetAccountNickname(std::string_view nickname);
/// The remembered user name and password stay.
void ClearAccountInfo();

/// The fields of a call that acts for `account`: "uid" first where they lack it, and the login token after them all,
/// which the server checks before it names the account.
engine::HttpForm SignedForm(const AccountInfo& account, engine::HttpForm fields);

/// Those of the last successful login; empty when there was none.
std::string GetTempUsername();
void SetTempUsername(std::string_view username);
std::string GetTempPassword();
void SetTempPassword(std::string_view password);

/// Whether a cloud backup was made today.
bool CheckLastBackupDay();
void SetLastBackupDay();

int GetRankingParam(RankingParam param, int level);
void AddRankingParam(RankingParam param, int level, int amount);
/// What the server ranks a level by: the level, its difficulty, `day` and the six counters, and this install's guest
/// name, in the order the ranking calls send them.
engine::HttpForm RankingForm(int level, int day);
/// The catch points of one animal; a kind without a row gives none.
extern const Table<Wuping, int> rankingCatchNum;
/// The hunt points of one kill, by its carcass.
int GetHuntAnimalNum(Wuping carcass);

/// The medal that a counter earns from each threshold on, in ascending order.
extern const Table<int, Medal> cookIconMap, plantIconMap, catchIconMap, huntIconMap;
/// None for a missing picture.
engine::Sprite GetXunzhangIcon(std::string_view path);
/// `order` is the number of thresholds reached, 0 to 8.
engine::Color GetTheColor(int order);

}  // namespace AccountUtil
