#include "account/AccountUtil.h"
#include "account/GameServer.h"
#include "account/RankingUtil.h"
#include "core/GameData.h"
#include "core/LangUtil.h"
#include "core/Settings.h"
#include "core/tables/Releases.h"
#include "engine/Basics.h"
#include "engine/platform/Platform.h"
#include "persistence/PrefsUtil.h"
#include "ui/title/HomeManager.h"

namespace {

constexpr const char* kCompanyName = "Tamrosk";
constexpr const char* kPackageName = "com.tamrosk.velunder";
constexpr int kQuietOfflineVisits = 7;
/// What the title shows of a reply at most, in characters: a longer one would take the frames' time to draw.
constexpr size_t kMostOfATitle = 60, kMostOfANotice = 600, kMostOfANumber = 40;

/// The fields of the reply that have a fixed place.
enum ReplyPart : size_t { kRelease, kDownloadUrl, kNewVersionText, kEventUrl, kEventTitle, kEventInfo };

/// Until the player has agreed to the privacy terms, nothing that names him, his device or his save.
engine::HttpForm DescribeInstallation() {
    engine::HttpForm form{
        {"country", std::string(engine::NameOf(engine::Platform::Language()))},
        {"version", std::string(Constants::VersionName)},
        {"lang", std::string(engine::NameOf(GameData::lang))},
        {"packageName", kPackageName},
        {"companyName", kCompanyName},
    };
    if (engine::Platform::IsAndroid()) form.emplace_back("androidFrom", engine::NameOf(Constants::androidFrom));
    if (!RankingUtil::HasPrivacyConsent()) return form;

    const std::string guest = PrefsUtil::GetGameCenterUserName();
    form.insert(form.end(), {
                                {"userName", guest + RankingUtil::GetLaiyuan()},
                                {"levelInfo", PrefsUtil::GetAllLevelDateInfo()},
                                {"goldNum", std::to_string(PrefsUtil::GetGoldLuoboNum())},
                                {"sosNum", std::to_string(PrefsUtil::GetSosTicketCount())},
                                {"gameUserId", guest},
                                {"phoneId", AccountUtil::GetPhoneId()},
                            });
    return form;
}

std::string ShownText(std::string_view hex, size_t most) {
    return engine::Shorten(RankingUtil::HexStr2Str(hex), most);
}

/// What follows the first ":" of a field that mentions `key`.
std::optional<std::string_view> SwitchValue(std::string_view part, std::string_view key) {
    const auto pieces = engine::Split(part, ":");
    if (part.find(key) == part.npos || pieces.size() < 2) return std::nullopt;
    return pieces[1];
}

void ReadNumberSwitch(std::string_view part, std::string_view key, int& value) {
    value = engine::ParseInt(SwitchValue(part, key).value_or("")).value_or(value);
}

void ReadAdvertOrder(std::string_view part) {
    for (const std::string_view name : engine::Split(SwitchValue(part, "MyAds").value_or(""), "#")) {
        if (const auto network = engine::ParseEnum<VelunderAdsType>(name)) GameData::myAdsPlay.push_back(*network);
    }
}

}  // namespace

void HomeManager::CheckGameUpdate() {
    if (GameData::hasCheckUpdate) return ShowServerNews();
    if (!Settings::HttpUrl) return;
    if (GameServer::IsReachable()) {
        nowifiObj->SetActive(false);
        Start(RequestUpdateInfo());
    } else if (!nowifiObj->IsActiveSelf()) {
        PrefsUtil::AddNoWifiCount();
        nowifiObj->SetActive(PrefsUtil::GetNoWifiCount() > kQuietOfflineVisits || RankingUtil::IsCNAndroid());
    }
}

engine::Sequence HomeManager::RequestUpdateInfo() {
    const auto request =
        engine::Http::Post(RankingUtil::GetUpdateInfoUrl().value(), DescribeInstallation(), GameServer::kTimeout);
    co_await engine::Until([&] { return request.Done(); });
    if (request.Ok()) ApplyUpdateInfo(request.Text());
    GameData::hasCheckUpdate = true;
    PrefsUtil::ClearNoWifiCount();
}

void HomeManager::ApplyUpdateInfo(std::string_view reply) {
    const auto parts = engine::Split(reply, "|");
    if (parts.size() > 1) WriteMyAdsType(parts);

    const auto has = [&](ReplyPart part) { return part < parts.size() && !parts[part].empty(); };
    if (has(kDownloadUrl)) GameData::targetUrl = parts[kDownloadUrl];
    if (has(kNewVersionText)) GameData::qarvNewVersionText = ShownText(parts[kNewVersionText], kMostOfANotice);
    if (parts.size() > kEventInfo) {
        if (has(kEventUrl)) GameData::qarvActiveUrl = parts[kEventUrl];
        if (has(kEventTitle)) GameData::qarvActiveTitle = ShownText(parts[kEventTitle], kMostOfATitle);
        if (has(kEventInfo)) GameData::qarvActiveInfo = ShownText(parts[kEventInfo], kMostOfANotice);
    }
    GameData::needUpdate = engine::ParseInt(parts[kRelease]).value_or(0) > Constants::VersionCurrent;
    ShowServerNews();
}

void HomeManager::WriteMyAdsType(std::span<const std::string_view> parts) {
    if (!GameData::myAdsPlay.empty()) return;
    for (const std::string_view part : parts) {
        if (GameData::myAdsPlay.empty()) ReadAdvertOrder(part);
        if (const auto group = SwitchValue(part, "qqGroup")) {
            Settings::QQGroupNumber = engine::Shorten(*group, kMostOfANumber);
        }
        if (part == "debug") GameData::debug = true;
        if (part.find("nightToDayNeedAds") != part.npos) GameData::nightToDayNeedAds = true;
        if (part.find("dropNightToDayNeedAds") != part.npos) GameData::nightToDayNeedAds = false;
        ReadNumberSwitch(part, "mustUpdate", mustUpdateVersion);
        ReadNumberSwitch(part, "todaySuperDay", GameData::todaySuperDay);
    }
    ShowHelpLine();
}

void HomeManager::ShowServerNews() {
    newVersionObj->SetActive(GameData::needUpdate && !CheckLumbriteValue(GetLumbriteNewVersion(), false));
    const std::string title = GameData::qarvActiveTitle.value_or("");
    eventText->text = title + "\n" + GameData::qarvActiveInfo.value_or("");
    eventObj->SetActive(GameData::qarvActiveUrl && !title.empty());
}

bool HomeManager::CheckLumbriteValue(std::string_view msg, bool isMust) {
    if (!RankingUtil::IsCNAndroid() || (!isMust && Constants::VersionCurrent >= mustUpdateVersion)) return false;
    lumbriteText->text = msg;
    lumbriteVersionObj->SetActive(true);
    return true;
}

std::string HomeManager::GetLumbriteNewVersion() {
    const std::string fromServer = GameData::qarvNewVersionText.value_or("");
    return fromServer.empty() ? LangUtil::GetValue(LangKey::LumbriteNewVersion) : fromServer;
}
