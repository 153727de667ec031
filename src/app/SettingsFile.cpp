/*
 * Maps the `name = value` lines of a text file onto the Settings strings through one table, which
 * also supplies the explained template written when the file is missing. A load first clears what
 * an earlier one left, then fills in the recognised lines and collects the others with a reason.
 * The server address is read into a private string and passed through SetServerAddress, which
 * turns it into the optional Settings::HttpUrl. As a load resets that URL, an address from
 * elsewhere has to be set after it.
 */
#include "app/SettingsFile.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "core/Settings.h"
#include "engine/Strings.h"

namespace {

// Ties a name in the file to the string it fills; `meaning` becomes the comment above it in a new
// file.
struct Setting {
    std::string_view name, meaning;
    std::string* value;
};

std::string serverAddress;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The order here is the order of the template. A setting added here is cleared, explained and read
// with no further code.
constexpr Setting kSettings[] = {
    {"server", "Base address of the game server. Without one, nothing is ever sent.", &serverAddress},
    {"community_group", "Number of the community chat group.", &Settings::QQGroupNumber},
    {"support_address", "The e-mail address that players write to.", &Settings::supportAddress},
    {"reset_password", "The password that the server gives an account when it resets it.", &Settings::resetPassword},
    {"online_address", "This machine's address for a partner on the local network; found by itself when empty.",
     &Settings::onlineAddress},
    {"developer_panel", "For the game's developers: on shows the online test panel in the levels.",
     &Settings::developerPanel},
    {"community_chat", "Link to the English community chat.", &Settings::communityChatUrl},
    {"user_agreement", "Web page of the user agreement.", &Settings::userAgreementUrl},
    {"privacy_policy", "Web page of the privacy policy.", &Settings::privacyPolicyUrl},
    {"store_ios", "The game's page in the iOS app store, also opened from a desktop.", &Settings::storePages.ios},
    {"store_google_play", "Its page on Google Play.", &Settings::storePages.googlePlay},
    {"store_lumbrite_app", "The link that opens it in the store platform's app.", &Settings::storePages.lumbriteApp},
    {"store_lumbrite_web", "Its page on the store platform's website.", &Settings::storePages.lumbriteWeb},
    {"store_taptap", "Its page in the Taptap store.", &Settings::storePages.taptap},
    {"primary_ads_android_app", "First advert network: application id on Android.", &Settings::primaryAds.androidApp},
    {"primary_ads_other_app", "Application id elsewhere.", &Settings::primaryAds.otherApp},
    {"primary_ads_key", "Application key.", &Settings::primaryAds.key},
    {"primary_ads_android_placement", "Placement on Android.", &Settings::primaryAds.androidPlacement},
    {"primary_ads_google_placement", "Placement on Android with Google Play.", &Settings::primaryAds.googlePlacement},
    {"primary_ads_other_placement", "Placement elsewhere.", &Settings::primaryAds.otherPlacement},
    {"secondary_ads_android_game", "Second advert network: game id on Android.", &Settings::secondaryAds.androidGame},
    {"secondary_ads_other_game", "Game id elsewhere.", &Settings::secondaryAds.otherGame},
};

// Read back, the written file changes nothing, since its empty values equal the cleared ones.
void WriteEmptyFile(const std::filesystem::path& file) {
    std::ofstream stream(file);
    for (const Setting& setting : kSettings) stream << fmt::format("# {}\n{} =\n\n", setting.meaning, setting.name);
}

}  // namespace

std::vector<IgnoredSetting> LoadSettingsFile(const std::filesystem::path& file) {
    for (const Setting& setting : kSettings) setting.value->clear();
    // The early return below does not reach SetServerAddress, so the URL is reset here as well.
    Settings::HttpUrl.reset();
    if (!std::filesystem::exists(file)) {
        WriteEmptyFile(file);
        return {};
    }
    std::ifstream stream(file, std::ios::binary);
    std::vector<IgnoredSetting> ignored;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Left in place, the mark would hide a `#` or become part of a name on the first line.
        if (++number == 1 && text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
        const std::string_view line = engine::Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        const auto ignore = [&](std::string why) { ignored.push_back({number, std::move(why)}); };
        // Only the first `=` splits the line, so `user_agreement = page?a=b` gives the value
        // `page?a=b`.
        const size_t equals = line.find('=');
        const std::string_view name = engine::Trim(line.substr(0, equals));
        const auto* setting = std::ranges::find(kSettings, name, &Setting::name);
        // `setting` may be the end of the table here, so it is dereferenced only in the last
        // branch. There a repeated name overwrites the earlier value.
        if (line.find('\0') != line.npos) {
            ignore("it holds a NUL byte");
        } else if (equals == line.npos) {
            ignore("it is not of the form name = value");
        } else if (setting == std::end(kSettings)) {
            ignore(fmt::format("'{}' is not a setting", name));
        } else {
            *setting->value = engine::Trim(line.substr(equals + 1));
        }
    }
    SetServerAddress(serverAddress);
    return ignored;
}

// `host` is stored as `host/`, while `host/` stays as it is.
void SetServerAddress(std::string_view address) {
    Settings::HttpUrl.reset();
    if (!address.empty()) Settings::HttpUrl = std::string(address) + (address.ends_with('/') ? "" : "/");
}
