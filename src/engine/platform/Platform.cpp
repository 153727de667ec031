/*
 * Answers what the program asks about its platform from one shared state, and carries out links,
 * sharing, permissions and tracking against it. A link or shared text is remembered first, and
 * reaches the desktop through SDL only when the platform is not sandboxed. Configure replaces the
 * whole state, so it belongs before the other calls.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace engine::Platform {
namespace {

struct State {
    Options options;
    std::string lastOpenedUrl;
    std::string lastSharedText;
    // `std::less<>` lets a `string_view` be looked up without building a string.
    std::set<std::string, std::less<>> permissions;
    Tracking tracking = Tracking::NotAsked;
    bool sandboxNetwork = true;
};

State state;

// A leading dash could be read as an option by the program that opens the link. Bytes above 0x7F
// pass, because the parameter is unsigned.
bool IsLink(std::string_view link) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return link.find("://") != link.npos && !link.starts_with('-') && std::ranges::none_of(link, isBlankOrControl);
}

}  // namespace

void Configure(Options options) {
    // The members that are not named here go back to their defaults, which is what forgets earlier
    // links, permissions and answers.
    state = {.options = std::move(options)};
}

std::string LocaleOfEnvironment() {
    // The earlier variable overrides the later ones, as in POSIX, and an empty one counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

PlatformKind Kind() {
    return state.options.kind;
}

bool IsAndroid() {
    return Kind() == PlatformKind::Android;
}

bool IsIPhone() {
    return Kind() == PlatformKind::IPhone;
}

bool IsSandboxed() {
    return state.options.sandboxed;
}

SystemLanguage Language() {
    const std::string_view locale = state.options.locale;
    // "zh_TW.UTF-8" gives "zh"; a locale without a separator is kept whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language != "zh") return language == "en" ? SystemLanguage::English : SystemLanguage::Other;

    const auto names = [&](std::string_view part) { return locale.find(part) != locale.npos; };
    // A named script outweighs the region: "zh-Hans-HK" is simplified, "zh_HK" traditional, and a
    // bare "zh" simplified.
    const bool traditional = !names("Hans") && (names("Hant") || names("TW") || names("HK") || names("MO"));
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

const std::string& DeviceId() {
    return state.options.deviceId;
}

bool HasNetwork() {
    if (IsSandboxed()) return state.sandboxNetwork;
    ifaddrs* all = nullptr;
    // Where the system will not say, a request finds out.
    if (getifaddrs(&all) != 0) return true;
    bool found = false;
    for (const ifaddrs* each = all; each; each = each->ifa_next) {
        // Masking two flags and comparing with one asks for both at once: running, and not
        // loopback.
        found |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(all);
    return found;
}

void SetSandboxNetwork(bool present) {
    state.sandboxNetwork = present;
}

bool OpenUrl(std::string_view url) {
    return (url.starts_with("https://") || url.starts_with("http://")) && OpenAppLink(url);
}

bool OpenAppLink(std::string_view link) {
    if (!IsLink(link)) return false;
    // The copy also gives SDL the closing null that a `string_view` need not have.
    state.lastOpenedUrl = link;
    // SDL starts the desktop's opener with the address as its one argument; no shell sees it.
    if (IsSandboxed() || SDL_OpenURL(state.lastOpenedUrl.c_str()) == 0) return true;
    fmt::print(stderr, "Cannot open {}: {}\n", link, SDL_GetError());
    return false;
}

void Share(std::string_view text) {
    state.lastSharedText = text;
    if (!IsSandboxed() && SDL_SetClipboardText(state.lastSharedText.c_str()) != 0) {
        fmt::print(stderr, "Cannot copy to the clipboard: {}\n", SDL_GetError());
    }
}

const std::string& LastOpenedUrl() {
    return state.lastOpenedUrl;
}

const std::string& LastSharedText() {
    return state.lastSharedText;
}

bool HasPermission(std::string_view permission) {
    return state.permissions.contains(permission);
}

void RequestPermission(std::string_view permission) {
    state.permissions.emplace(permission);
}

Tracking TrackingStatus() {
    return IsIPhone() ? state.tracking : Tracking::Unavailable;
}

void RequestTracking(const std::function<void(Tracking)>& answer) {
    if (!IsIPhone()) return;
    state.tracking = Tracking::Denied;
    // The answer comes before this function returns, when `TrackingStatus` already gives the new
    // value.
    answer(state.tracking);
}

}  // namespace engine::Platform
