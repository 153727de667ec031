#pragma once

#include <cstddef>
#include <cstdint>

/// The bounds of what a request may carry and how often. A request over a bound is refused, never cut short.
namespace server::limits {

inline constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// Characters.
inline constexpr size_t kMinUserName = 6, kMaxUserName = 32;
inline constexpr size_t kMinPassword = 6, kMaxPassword = 64;
inline constexpr size_t kMaxNickName = 32;
inline constexpr size_t kMaxRealName = 32;
// Bytes.
inline constexpr size_t kMaxDeviceText = 128;  ///< Device ids, guest names, platform names, tokens.
inline constexpr size_t kMaxReason = 2000;
inline constexpr size_t kMaxShopThing = 4096;
inline constexpr size_t kMaxLevelText = 64 << 10;  ///< A level's preferences and quest texts.
inline constexpr size_t kMaxLevelRows = 2 << 20;   ///< Each of a level's exported tables.
inline constexpr size_t kMaxErrorText = 8 << 10;

/// Seconds within which a request's whole head must arrive, and each read of its body.
inline constexpr int kRequestHeadSeconds = 10;
inline constexpr int kBodyReadSeconds = 5;

inline constexpr std::int64_t kLoginWindow = 15 * kMinute;
inline constexpr std::int64_t kFailedLoginsPerName = 10, kFailedLoginsPerAddress = 100;
inline constexpr std::int64_t kRegistrationsPerAddress = 30;
/// One mail a while for an account or an address, as "WaitSomeTimeFive" says.
inline constexpr std::int64_t kMailWindow = 5 * kMinute;
inline constexpr std::int64_t kMailLinkLife = kDay;
inline constexpr std::int64_t kApplicationPause = 48 * kHour;
/// How long one device's backup holds off the account's others: the game sends all its levels at once, each with a
/// time-out of 8 s.
inline constexpr std::int64_t kBackupUnderWay = kMinute;
inline constexpr std::int64_t kErrorReportsPerAddress = 60;
inline constexpr std::int64_t kKeptErrorReports = 1000;

inline constexpr int kLevels = 12;
inline constexpr size_t kRankingListLength = 50;

}  // namespace server::limits
