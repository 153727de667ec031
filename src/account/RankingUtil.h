#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Which edition this is, and what follows from that: youth rules, server paths and store pages. Also the hex text in
/// which free text travels to and from the server.
namespace RankingUtil {

/// Two upper-case digits for each UTF-8 byte.
std::string Str2HexStr(std::string_view text);
/// Empty for a text with any other character. A last unpaired digit is ignored, and invalid UTF-8 is replaced.
std::string HexStr2Str(std::string_view hex);

bool IsAndroidWithGoogle();
/// Android outside Google Play.
bool IsCNAndroid();
/// The store platform's own edition.
bool IsCNAndroidWithLumbrite();
bool IsCNAndroidAndLumbriteIAP();
/// The platform's name as the server knows it.
std::string GetPhoneType();
/// The source (laiyuan) that follows a user name: "|" and the store on Android, nothing elsewhere.
std::string GetLaiyuan();

/// Whether this edition asks the player to agree to its privacy terms before he plays.
bool AsksPrivacyConsent();
/// He has agreed, or this edition does not ask. Until then no request may name him, his device or his save.
bool HasPrivacyConsent();

/// Whether this edition limits the play of minors.
bool NeedPeopleMode();
/// Whether a minor may play now: from 20:00 to 20:59 on weekends and public holidays.
bool PeopleModeCanPlayTime();
/// The rules apply, and the real-name check found a minor.
bool IsMinor();

// No edition has the platform's leaderboards and achievements, so these three report to nobody.
inline void OpenRankingBoard() {}
inline void SubmitRankingData(int /*level*/, int /*day*/) {}
inline void SubmitPerfectData(int /*level*/, double /*amount*/) {}

/// None without a server.
std::optional<std::string> GetUpdateInfoUrl();
/// Opens the game's page in this edition's store, or on Chinese Android the download that the server named.
void GoToTheGameAppStore();
/// The game's page on the store's website; empty when none is set.
std::string GetAppStoreUrl();

}  // namespace RankingUtil
