#include "server/bench/Probes.h"

#include <cstdint>
#include <fstream>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/Secrets.h"

namespace server::bench {

namespace {

/// A socket of `kind` bound to `from` that connects to `port` of 127.0.0.1: -1 when it cannot be bound, or when a
/// blocking one does not connect.
int Open(const std::string& from, int port, int kind, int receiveBuffer) {
    const int descriptor = socket(AF_INET, kind, 0);
    if (receiveBuffer > 0) setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in own{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &own.sin_addr);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, kHome, &to.sin_addr);
    if (bind(descriptor, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
        (connect(descriptor, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && (kind & SOCK_NONBLOCK) == 0)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

int Connect(const std::string& from, int port, int receiveBuffer) {
    return Open(from, port, SOCK_STREAM, receiveBuffer);
}

int ConnectSoon(const std::string& from, int port) {
    return Open(from, port, SOCK_STREAM | SOCK_NONBLOCK, 0);
}

std::string Exchange(const std::string& from, int port, const std::string& request, std::chrono::seconds silence) {
    const int descriptor = Connect(from, port);
    if (descriptor < 0) return {};
    const timeval wait{.tv_sec = silence.count(), .tv_usec = 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    std::string said;
    if (send(descriptor, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char got[4096];
        for (ssize_t n; (n = recv(descriptor, got, sizeof got, 0)) > 0;) said.append(got, static_cast<size_t>(n));
    }
    close(descriptor);
    return said;
}

std::vector<Account> SeedAccounts(Database& database, int count) {
    auto db = database.Borrow();
    Transaction transaction(*db);
    std::vector<Account> accounts;
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (int i = 1; i <= count; ++i) {
        const Account account{i, RandomToken()};
        db->Query(
            "INSERT INTO accounts (id, user_name, pass_hash, nick_name, game_user_id, phone_id, created_at) "
            "VALUES (?, ?, '-', ?, '', ?, 0)",
            {std::int64_t{i}, fmt::format("crowd{}", i), fmt::format("Crowd {}", i), fmt::format("crowd-{}", i)});
        db->Query("INSERT INTO tokens (uid, phone_id, token_hash, created_at) VALUES (?, ?, ?, ?)",
                  {std::int64_t{i}, fmt::format("crowd-{}", i), HashToken(account.sign), now});
        accounts.push_back(account);
    }
    transaction.Commit();
    return accounts;
}

std::string ReadyRequest(const Account& account, bool keepAlive) {
    const std::string body = fmt::format("uid={}&version=20230831&sign={}", account.uid, account.sign);
    return fmt::format(
        "POST /PellwickService/velunderOnline/readyOnline HTTP/1.1\r\nHost: velunder\r\nConnection: {}\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        keepAlive ? "keep-alive" : "close", body.size(), body);
}

void RaiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

double ResidentMegabytes(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

OrdinaryPlayer::OrdinaryPlayer(int port, std::string request)
    : thread([this, port, request = std::move(request)](std::stop_token stop) {
          // As the game waits for a reply.
          constexpr auto kReplyTimeout = std::chrono::seconds(8);
          constexpr auto kPause = std::chrono::milliseconds(400);
          while (!stop.stop_requested()) {
              const auto start = std::chrono::steady_clock::now();
              const bool ok = Exchange(kHome, port, request, kReplyTimeout).find("\"code\":200") != std::string::npos;
              asked.Add(Milliseconds(std::chrono::steady_clock::now() - start), ok);
              std::this_thread::sleep_for(kPause);
          }
      }) {}

void OrdinaryPlayer::Stop() {
    thread.request_stop();
    if (thread.joinable()) thread.join();
}

Peak::Peak(pid_t pid)
    : thread([this, pid](std::stop_token stop) {
          constexpr auto kSample = std::chrono::milliseconds(50);
          while (!stop.stop_requested()) {
              const double now = ResidentMegabytes(pid);
              double seen = highest.load();
              while (now > seen && !highest.compare_exchange_weak(seen, now)) {
              }
              std::this_thread::sleep_for(kSample);
          }
      }) {}

}  // namespace server::bench
