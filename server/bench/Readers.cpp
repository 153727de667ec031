// The slow readers of velunder-server-bench: a thread each, from the loopback addresses 127.0.0.151 and on, that ask
// for the largest import that the server can hold and read it a few bytes at a time, and one ordinary player from
// 127.0.0.1 on a thread of its own.

#include "server/bench/Readers.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/AccountRecordsJson.h"
#include "server/Database.h"
#include "server/Limits.h"
#include "server/bench/Figures.h"
#include "server/bench/Probes.h"
#include "server/testing/ServerProcess.h"
#include "support/TempFolder.h"

namespace server::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kFirstAddress = 151;
/// A reader takes this many bytes each pause, far less than a reply must be read at.
constexpr size_t kReadBytes = 64;
constexpr auto kReadPause = 500ms;
constexpr int kReceiveBuffer = 4096;
constexpr auto kReadingAtMost = 60s;
constexpr auto kAfterClose = 20s;
/// Enough of a reply to see in its envelope whether it is the import.
constexpr size_t kReplyStart = 512;
constexpr double kPeakAimMb = 512, kReturnAimMb = 128;
/// As the game waits for a reply.
constexpr auto kReplyTimeout = 8s;

/// The backup of `account`, allowed to come back to its device, as large as the server takes one: the account record
/// at its longest and each level record at its share of the import's reply. The request for its import.
std::string SeedLargestBackup(Database& database, const Account& account) {
    auto db = database.Borrow();
    const std::string device = fmt::format("crowd-{}", account.uid);
    db->Query(
        "INSERT INTO backups (id, uid, gold_num, shop_thing, version, phone_id, game_user_id, status, reason, "
        "backup_at) VALUES (1, ?, ?, ?, 20230831, ?, '', ?, '', 0)",
        {std::int64_t{account.uid}, std::int64_t{std::numeric_limits<std::int32_t>::max()},
         std::string(limits::kMaxShopThing, '\x01'), device, std::int64_t{MyBackupInfo::kImportAllowed}});
    for (int level = 1; level <= limits::kLevels; ++level) {
        ImportLevelInfo record{.level = level, .attackLevel = 1, .dayNum = 10};
        record.sqliteBuild.assign(limits::kMaxLevelReplyBytes - nlohmann::json(record).dump().size(), 'b');
        db->Query(
            "INSERT INTO backup_levels (bid, level, attack_level, day_num, extra_int, extra_str, be_buy_map, "
            "pass_task, player_prefs, sqlite_wuping, sqlite_wuping_floor, sqlite_plants, sqlite_build, sqlite_hide, "
            "sqlite_food, sqlite_online, updated_at) VALUES (1, ?, 1, 10, 0, '', 0, 0, '', '', '', '', ?, '', '', "
            "'[]', 0)",
            {std::int64_t{level}, record.sqliteBuild});
    }
    const std::string body =
        fmt::format("uid={}&version=20230831&phoneId={}&gameUserId=&bid=1&sign={}", account.uid, device, account.sign);
    return fmt::format(
        "POST /PellwickService/velunderAccount/backupImportNew HTTP/1.1\r\nHost: velunder\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        body.size(), body);
}

/// The connections that a process holds open with the first `readers` addresses of the readers.
int HeldReaders(pid_t pid, int readers) {
    std::set<std::string> sockets;
    for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", pid))) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.starts_with("socket:[")) sockets.insert(target.substr(8, target.size() - 9));
    }
    int held = 0;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
        // The remote address as the kernel writes it: four bytes in hexadecimal, the last of them first.
        const int last = static_cast<int>(std::stoul(remote.substr(0, 2), nullptr, 16));
        const bool reader = remote.substr(2, 6) == "00007F" && last >= kFirstAddress && last < kFirstAddress + readers;
        if (reader && sockets.contains(inode)) ++held;
    }
    return held;
}

struct SlowRead {
    size_t bytes = 0;
    std::string start;  ///< The head and the first of the body.
};

/// Asks with `request` from `from` and reads the reply `kReadBytes` a `kReadPause` until the server closes or `until`.
SlowRead ReadSlowly(const std::string& from, int port, const std::string& request, Clock::time_point until) {
    const int descriptor = Connect(from, port, kReceiveBuffer);
    SlowRead read;
    if (descriptor < 0) return read;
    if (send(descriptor, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char bytes[kReadBytes];
        while (Clock::now() < until) {
            std::this_thread::sleep_for(kReadPause);
            const ssize_t got = recv(descriptor, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN)) break;
            if (got < 0) continue;
            read.bytes += static_cast<size_t>(got);
            if (read.start.size() < kReplyStart) read.start.append(bytes, static_cast<size_t>(got));
        }
    }
    close(descriptor);
    return read;
}

}  // namespace

int RunSlowImportReaders(const ReadersOptions& options) {
    TempFolder folder;
    auto database = OpenSqlite((folder.Path() / "velunder-server.db").string());
    database->CreateSchema();
    const std::vector<Account> accounts = SeedAccounts(*database, 2);
    const std::string ordinaryRequest = ReadyRequest(accounts[0], false);
    const std::string importRequest = SeedLargestBackup(*database, accounts[1]);
    testing::ServerProcess process({"--data-dir", folder.Path().string()});
    // Read whole once, at the pace of the loopback.
    const std::string whole = Exchange(kHome, process.Port(), importRequest, kReplyTimeout);
    const size_t replyBytes = whole.find("\"code\":200") == std::string::npos ? 0 : whole.size();
    const double before = ResidentMegabytes(process.Pid());

    OrdinaryPlayer player(process.Port(), ordinaryRequest);

    std::atomic<size_t> readMost = 0, readTotal = 0;
    std::atomic<int> imports = 0, notReady = 0;
    double peak = 0, allClosedSeconds = -1;
    int heldAtEnd = 0;
    {
        const Peak highest(process.Pid());
        const auto start = Clock::now(), until = start + kReadingAtMost;
        std::vector<std::jthread> readers;
        for (int i = 0; i < options.readers; ++i) {
            readers.emplace_back([&, i] {
                const SlowRead read =
                    ReadSlowly(fmt::format("127.0.0.{}", kFirstAddress + i), process.Port(), importRequest, until);
                imports += read.start.find("\"code\":200") != std::string::npos ? 1 : 0;
                notReady += read.start.find("ServiceNotReady") != std::string::npos ? 1 : 0;
                readTotal += read.bytes;
                for (size_t seen = readMost; read.bytes > seen && !readMost.compare_exchange_weak(seen, read.bytes);) {
                }
            });
        }
        std::this_thread::sleep_for(1s);
        while (Clock::now() < until && HeldReaders(process.Pid(), options.readers) > 0) {
            std::this_thread::sleep_for(100ms);
        }
        if (Clock::now() < until) allClosedSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        heldAtEnd = HeldReaders(process.Pid(), options.readers);
        peak = highest.Megabytes();
    }
    std::this_thread::sleep_for(kAfterClose);
    const double after = ResidentMegabytes(process.Pid());
    player.Stop();
    Figures& ordinary = player.Asked();

    std::cout << fmt::format(
                     "readers.clients {}\nreaders.reply_bytes {}\nreaders.imports_begun {}\nreaders.not_ready {}\n"
                     "readers.read_most_bytes {}\nreaders.read_bytes {}\nreaders.all_closed_after_s {:.1f}\n"
                     "readers.held_after_{}s {}\nreaders.rss_before_mb {:.1f}\nreaders.rss_peak_mb {:.1f}\n"
                     "readers.rss_20s_after_mb {:.1f}\nreaders.ordinary_requests {}\nreaders.ordinary_failed {}\n"
                     "readers.ordinary_slowest_ms {:.1f}\n",
                     options.readers, replyBytes, imports.load(), notReady.load(), readMost.load(), readTotal.load(),
                     allClosedSeconds, std::chrono::seconds(kReadingAtMost).count(), heldAtEnd, before, peak, after,
                     ordinary.Count(), ordinary.Failures(), ordinary.Slowest())
              << std::flush;
    return (replyBytes == 0 ? 1 : 0) + (peak > kPeakAimMb ? 1 : 0) + (heldAtEnd > 0 ? 1 : 0) +
           (after - before > kReturnAimMb ? 1 : 0);
}

}  // namespace server::bench
