// The unfinished bodies of velunder-server-bench: plain sockets that wait on poll(), all on one thread, from the
// loopback addresses 127.0.0.201 and on, and one ordinary player from 127.0.0.1 on a thread of its own.

#include "server/bench/Bodies.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/Database.h"
#include "server/Service.h"
#include "server/bench/Figures.h"
#include "server/bench/Probes.h"
#include "server/testing/ServerProcess.h"
#include "support/TempFolder.h"

namespace server::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kFirstAddress = 201;
/// Each body is as long as a request may carry, and its last byte is never sent.
constexpr size_t kBodyBytes = kMaxBody;
constexpr size_t kChunk = 64 << 10;
/// Long enough for every body to arrive, or to be refused, on a busy machine.
constexpr auto kSendingAtMost = 40s;
/// How long the bodies wait unfinished once sent.
constexpr auto kWaiting = 5s;
constexpr auto kAfterClose = 20s;
constexpr double kPeakAimMb = 512, kReturnAimMb = 128;

/// A level record of one huge table, sent until one byte is left.
class Body {
public:
    Body(const std::string& from, int port) : descriptor(Connect(from, port)) {
        if (descriptor < 0) return;
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
        head = fmt::format(
            "POST /PellwickService/velunderAccount/backupDetail HTTP/1.1\r\nHost: velunder\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
            kBodyBytes);
        total = head.size() + kBodyBytes - 1;
        head += "sqliteBuild=";
    }
    ~Body() { Close(); }
    Body(const Body&) = delete;

    bool Open() const { return descriptor >= 0; }
    bool Sending() const { return Open() && !answered && sent < total; }
    bool SentAllButOne() const { return sent == total; }
    bool Answered() const { return answered; }
    pollfd Poll() const {
        return {.fd = descriptor, .events = static_cast<short>(POLLIN | (Sending() ? POLLOUT : 0)), .revents = 0};
    }

    void OnReady(short events) {
        if (events & (POLLIN | POLLHUP | POLLERR)) Read();
        if ((events & POLLOUT) && Sending()) Write();
    }
    void Close() {
        if (descriptor >= 0) close(descriptor);
        descriptor = -1;
    }

private:
    void Write() {
        static const std::string filler(kChunk, 'b');
        const size_t count = std::min(kChunk, total - sent);
        const char* bytes = sent < head.size() ? head.data() + sent : filler.data();
        const size_t from = sent < head.size() ? std::min(count, head.size() - sent) : count;
        const ssize_t wrote = send(descriptor, bytes, from, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (wrote > 0) sent += static_cast<size_t>(wrote);
        if (wrote < 0 && errno != EAGAIN) answered = true;
    }
    /// Whatever the server says before the body ends, a refusal or its end, ends the sending.
    void Read() {
        char bytes[4096];
        const ssize_t got = recv(descriptor, bytes, sizeof bytes, MSG_DONTWAIT);
        if (got < 0 && errno == EAGAIN) return;
        answered = true;
        if (got <= 0) Close();
    }

    int descriptor;
    std::string head;
    size_t total = 0;  ///< Of the head and the body but its last byte.
    size_t sent = 0;
    bool answered = false;
};

/// Runs until every body is sent all but its last byte, or was answered, or `until`.
void Pump(std::vector<std::unique_ptr<Body>>& bodies, Clock::time_point until, bool whileSending) {
    std::vector<pollfd> ready;
    std::vector<Body*> owners;
    while (Clock::now() < until) {
        ready.clear();
        owners.clear();
        for (auto& body : bodies) {
            if (!body->Open()) continue;
            ready.push_back(body->Poll());
            owners.push_back(body.get());
        }
        if (whileSending && std::ranges::none_of(owners, [](const Body* body) { return body->Sending(); })) return;
        if (ready.empty()) return;
        if (poll(ready.data(), ready.size(), 100) <= 0) continue;
        for (size_t i = 0; i < ready.size(); ++i) {
            if (ready[i].revents) owners[i]->OnReady(ready[i].revents);
        }
    }
}

}  // namespace

int RunUnfinishedBodies(const BodiesOptions& options) {
    RaiseFileLimit();

    TempFolder folder;
    auto database = OpenSqlite((folder.Path() / "velunder-server.db").string());
    database->CreateSchema();
    const std::string ordinaryRequest = ReadyRequest(SeedAccounts(*database, 1).front(), false);
    testing::ServerProcess process({"--data-dir", folder.Path().string()});
    const double before = ResidentMegabytes(process.Pid());

    OrdinaryPlayer player(process.Port(), ordinaryRequest);

    std::vector<std::unique_ptr<Body>> bodies;
    int sentAllButOne = 0, answered = 0;
    double peak = 0;
    {
        const Peak highest(process.Pid());
        for (int i = 0; i < options.connections; ++i) {
            bodies.push_back(std::make_unique<Body>(fmt::format("127.0.0.{}", kFirstAddress + i % options.addresses),
                                                    process.Port()));
        }
        const auto start = Clock::now();
        Pump(bodies, start + kSendingAtMost, true);
        Pump(bodies, Clock::now() + kWaiting, false);
        for (const auto& body : bodies) {
            sentAllButOne += body->SentAllButOne() ? 1 : 0;
            answered += body->Answered() ? 1 : 0;
        }
        peak = highest.Megabytes();
        bodies.clear();
    }
    std::this_thread::sleep_for(kAfterClose);
    const double after = ResidentMegabytes(process.Pid());
    player.Stop();
    Figures& ordinary = player.Asked();

    std::cout << fmt::format(
                     "bodies.connections {}\nbodies.addresses {}\nbodies.sent_all_but_one {}\nbodies.answered_early "
                     "{}\nbodies.rss_before_mb {:.1f}\nbodies.rss_peak_mb {:.1f}\nbodies.rss_20s_after_close_mb "
                     "{:.1f}\nbodies.ordinary_requests {}\nbodies.ordinary_failed {}\nbodies.ordinary_slowest_ms "
                     "{:.1f}\n",
                     options.connections, options.addresses, sentAllButOne, answered, before, peak, after,
                     ordinary.Count(), ordinary.Failures(), ordinary.Slowest())
              << std::flush;
    return (peak > kPeakAimMb ? 1 : 0) + (after - before > kReturnAimMb ? 1 : 0);
}

}  // namespace server::bench
