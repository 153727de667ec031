/*
 * Works out the edition from the platform, the Google Play flag and the store constant, and
 * derives consent, youth rules, update path and store page from it. IsCNAndroid is the base of the
 * checks for the Chinese stores. The hex pair turns text into digits and back.
 */
#include "account/RankingUtil.h"

#include <algorithm>
#include <chrono>

#include "core/GameData.h"
#include "core/Settings.h"
#include "core/tables/Releases.h"
#include "engine/Strings.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Platform.h"
#include "persistence/PrefsUtil.h"

namespace RankingUtil {
namespace {

namespace Platform = engine::Platform;
using namespace std::chrono;

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

constexpr hours kMinorsHour{20};
constexpr month_day kHolidays[] = {January / 1, April / 5,   May / 1,     October / 1, October / 2,
                                   October / 3, October / 4, October / 5, October / 6, October / 7};

bool IsPlayDay(local_days today) {
    // A value above 0 overrules the calendar: 1 makes even a Tuesday a play day, and 2 closes even
    // a Saturday.
    if (GameData::todaySuperDay > 0) return GameData::todaySuperDay == 1;
    const weekday dayOfWeek(today);
    const year_month_day date(today);
    return dayOfWeek == Friday || dayOfWeek == Saturday || dayOfWeek == Sunday ||
           std::ranges::count(kHolidays, date.month() / date.day()) > 0;
}

bool UsesChineseStore() {
    // A build outside Google Play can still name it as its store, and then counts as no Chinese
    // store here.
    return IsCNAndroid() && Constants::androidFrom != AndroidFrom::GooglePlay;
}

}  // namespace

std::string Str2HexStr(std::string_view text) {
    std::string hex;
    // "A" is byte 65, so 65 / 16 = 4 and 65 % 16 = 1 give "41".
    for (const unsigned char byte : text) hex += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    return hex;
}

std::string HexStr2Str(std::string_view hex) {
    // Lower-case digits are refused too, so "4a" gives an empty text.
    if (hex.find_first_not_of(kHexDigits) != hex.npos) return {};
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(kHexDigits.find(hex[i]) * 16 + kHexDigits.find(hex[i + 1]));
    }
    return engine::EncodeUtf8(engine::DecodeUtf8(bytes));
}

bool AsksPrivacyConsent() {
    return IsCNAndroid() && Constants::androidFrom != AndroidFrom::Taptap;
}

bool HasPrivacyConsent() {
    return !AsksPrivacyConsent() || PrefsUtil::GetYinsiState() > 0;
}

bool IsAndroidWithGoogle() {
    return Platform::IsAndroid() && GameData::inGooglePlay;
}

bool IsCNAndroid() {
    return Platform::IsAndroid() && !GameData::inGooglePlay;
}

bool IsCNAndroidWithLumbrite() {
    return IsCNAndroid() && Constants::androidFrom == AndroidFrom::LumbriteCome;
}

bool IsCNAndroidAndLumbriteIAP() {
    return IsCNAndroidWithLumbrite();
}

std::string GetPhoneType() {
    return Platform::IsAndroid() ? "Android" : Platform::IsIPhone() ? "IPhonePlayer" : "Linux";
}

std::string GetLaiyuan() {
    return Platform::IsAndroid() ? "|" + std::string(engine::NameOf(Constants::androidFrom)) : "";
}

bool NeedPeopleMode() {
    return PrefsUtil::NeedPeopleMode();
}

bool PeopleModeCanPlayTime() {
    const auto now = engine::LocalClock::Now();
    const auto today = floor<days>(now);
    // The time since local midnight is cut to whole hours: 20:59:59 gives 20 and passes, 21:00
    // gives 21 and does not.
    return IsPlayDay(today) && floor<hours>(now - today) == kMinorsHour;
}

bool IsMinor() {
    // The edition is asked first, so a stored finding of a minor has no effect where the rules do
    // not apply.
    return NeedPeopleMode() && PrefsUtil::GetFcmAuthDataType() == PrefsUtil::kFcmMinor;
}

std::optional<std::string> GetUpdateInfoUrl() {
    if (!Settings::HttpUrl) return std::nullopt;
    if (!Platform::IsAndroid()) return *Settings::HttpUrl + "velunder/ios";
    return *Settings::HttpUrl + (GameData::inGooglePlay ? "velunder/google" : "velunder/android");
}

void GoToTheGameAppStore() {
    // Each way is tried only if the one before did not apply or did not open: the server's link,
    // then the store's app, then the web page. The link is tested before it is dereferenced.
    if (UsesChineseStore() && GameData::targetUrl && Platform::OpenUrl(*GameData::targetUrl)) return;
    if (IsCNAndroidWithLumbrite() && Platform::OpenAppLink(Settings::storePages.lumbriteApp)) return;
    Platform::OpenUrl(GetAppStoreUrl());
}

std::string GetAppStoreUrl() {
    const auto& pages = Settings::storePages;
    if (!Platform::IsAndroid()) return pages.ios;
    if (!UsesChineseStore()) return pages.googlePlay;
    // The Chinese stores without a page of their own here share the last one.
    return IsCNAndroidWithLumbrite() ? pages.lumbriteWeb : pages.taptap;
}

}  // namespace RankingUtil
