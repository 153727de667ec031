#pragma once

#include <cstddef>
#include <cstdint>

#include "core/records/ImportInfo.h"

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

/// Seconds within which a request's whole head must arrive (the first of a connection's from its accept, a later one
/// from its first byte), and the whole request from the same start; and within which a whole reply must be read. The
/// game waits 8 s for most of its requests and 30 s at most, so no deadline cuts one that a player still waits for.
inline constexpr int kRequestHeadSeconds = 10;
inline constexpr int kRequestSeconds = 30;
inline constexpr int kReplySeconds = 30;
/// After this grace from its start, a body must come and a reply be read at least at this rate on average, and neither
/// may pause for as long, or the connection is closed: a body trickled a byte at a time holds no connection for long,
/// and a player's slowest line carries thousands of times more.
inline constexpr int kRateGraceSeconds = 5;
inline constexpr int kLeastBytesPerSecond = 256;
/// Seconds that a kept-alive connection waits for its next request.
inline constexpr int kKeepAliveSeconds = 5;
/// Seconds that the game waits for a reply: a request that waited this long for a worker is not worked on.
inline constexpr int kGameReplySeconds = 8;

inline constexpr std::int64_t kLoginWindow = 15 * kMinute;
inline constexpr std::int64_t kFailedLoginsPerName = 10, kFailedLoginsPerAddress = 100;
/// Sign-ins of one account in the same window, with the right password or not: each hashes, which is slow on purpose.
inline constexpr std::int64_t kSignInsPerName = 30;
inline constexpr std::int64_t kRegistrationsPerAddress = 30;
/// One mail a while for an account or an address, as "WaitSomeTimeFive" says.
inline constexpr std::int64_t kMailWindow = 5 * kMinute;
inline constexpr std::int64_t kMailLinkLife = kDay;
inline constexpr std::int64_t kApplicationPause = 48 * kHour;
/// One device's backup holds off the account's others until it ends. The game asks for the backup list the moment one
/// succeeds; one that failed or died ends when none of its records came for `kBackupIdle`, since the game sends all its
/// levels at once, each with a time-out of 8 s. However often its device sends records, it ends `kBackupLongest` after
/// it began, well past the 16 s that the game's account record and levels may take, and that device's next backup
/// within `kBackupIdle` of the end holds off nobody.
inline constexpr std::int64_t kBackupIdle = 10;
inline constexpr std::int64_t kBackupLongest = 30;
inline constexpr std::int64_t kErrorReportsPerAddress = 60;
inline constexpr std::int64_t kKeptErrorReports = 1000;

inline constexpr int kLevels = 12;
/// Of the import's reply, what the envelope and the account record take beside the levels, at most: some 25 kB, most of
/// it a shop text of `kMaxShopThing` control characters, which JSON writes six bytes each.
inline constexpr size_t kImportReplyRest = 64 << 10;
/// A level record's part of the import's reply, in bytes of JSON: each level has an equal share of what the game reads,
/// so that every backup that is stored can come back, and a level stored once never stands in another's way.
inline constexpr size_t kMaxLevelReplyBytes = (kMaxImportReplyBytes - kImportReplyRest) / kLevels;
inline constexpr size_t kRankingListLength = 50;

}  // namespace server::limits
