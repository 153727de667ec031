#pragma once

#include <optional>
#include <string>

/// What differs between deployments. The application fills these at start-up; main thread only.
namespace Settings {

/// Base address of the game server, ending in "/": a request's path is appended as it is. None means no server.
inline std::optional<std::string> HttpUrl;
/// Number of the community chat group. The server's start-up reply may replace it for the run.
inline std::string QQGroupNumber;
/// The e-mail address that players write to.
inline std::string supportAddress;
/// The password that the server gives an account when it resets it.
inline std::string resetPassword;
/// The address by which a partner on the local network reaches this machine; found by itself when empty.
inline std::string onlineAddress;
/// "on" shows the developers' online test panel in the levels.
inline std::string developerPanel;

// Web pages. A link whose page is not set is not shown.
inline std::string communityChatUrl, userAgreementUrl, privacyPolicyUrl;
inline struct StorePages { std::string ios, googlePlay, lumbriteApp, lumbriteWeb, taptap; } storePages;

// The game's accounts with the two advert networks.
inline struct PrimaryAdsIds {
    std::string androidApp, otherApp, key, androidPlacement, googlePlacement, otherPlacement;
} primaryAds;
inline struct SecondaryAdsIds { std::string androidGame, otherGame; } secondaryAds;

}  // namespace Settings
