#pragma once

#include <string>

/// This game's part in two-player play. Main thread only.
namespace OnlineConstants {

inline constexpr int kOffline = 0;
inline constexpr int kHost = 1;
inline constexpr int kSecondPlayer = 2;

inline int OnlineType = kOffline;
inline bool UseRelay = false;              ///< The game goes through the relay service, not the local network.
inline bool ProduceOnlineNetwork = false;  ///< The networking object has been created in this run.
inline bool CanOnline = false;             ///< Online play is unlocked on this device.
inline std::string OnlineDate;             ///< On the second player's side, the host's day count.

inline bool IsOnline() {
    return OnlineType != kOffline;
}

inline bool IsHost() {
    return OnlineType == kHost;
}

inline bool IsSecondPlayer() {
    return OnlineType == kSecondPlayer;
}

}  // namespace OnlineConstants
