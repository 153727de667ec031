// The crowds of velunder-server-bench, played by clients that wait on the poller as the server does, many on one
// thread, from loopback addresses of 127.0.0.0/23 only, each crowd against a server of its own on addresses of its own.

#include "server/bench/Crowd.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string_view>
#include <thread>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/PasswordHash.h"
#include "server/Database.h"
#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/bench/Figures.h"
#include "server/bench/Probes.h"
#include "server/testing/ServerProcess.h"
#include "support/TempFolder.h"

namespace server::bench {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Clients spread over 127.0.0.2 to 127.0.0.61; the household and the ordinary player are on 127.0.0.1.
constexpr int kAddresses = 60;
/// As the game waits for a reply.
constexpr auto kReplyTimeout = 8s;
constexpr auto kPlayerPause = 10s, kHouseholdPause = 5s;
/// The idle players connect one after another over this long, each as he makes his one request.
constexpr auto kIdleArrival = 2s;
constexpr int kOrdinaryRequests = 20;
constexpr auto kOrdinaryPause = 400ms;
constexpr auto kOrdinaryAim = 1000.0;
/// Sign-ins come from 127.0.0.101 on, each address with as many connections as its share, and the requests framed two
/// ways from one address of their own.
constexpr int kSignInFirstAddress = 101, kSignInAddresses = 64;
constexpr auto kSignInPause = 1s, kSignInPlayerPause = 2s, kSignInSeconds = 12s;
constexpr double kAimFailedShare = 0.01, kAimP99 = 1000;
constexpr const char* kFramingAddress = "127.0.0.70";
/// How long a request framed two ways waits for more than its one answer.
constexpr auto kFramingSilence = 3s;
constexpr const char* kSignInName = "crowd-signin";
constexpr const char* kSignInPassword = "crowd-password";
/// What the server logs of a sign-in that its route refused for the account's limit: the password is right.
constexpr std::string_view kLimitedSignIn = "velunderAccount/login WaitSomeTimeFive ";

std::string SpreadAddress(int i) {
    return fmt::format("127.0.0.{}", 2 + i % kAddresses);
}

/// A random start within `most`, so that the players do not march in step.
Clock::duration Within(Clock::duration most, std::mt19937& random) {
    return Clock::duration(std::uniform_int_distribution<Clock::rep>(0, most.count())(random));
}

int OpenFiles(pid_t pid) {
    const std::filesystem::path folder = fmt::format("/proc/{}/fd", pid);
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

/// A player's game on a kept-alive connection. As the game's HTTP client does, it connects anew when the server has
/// closed the idle connection, and sends a request once more on a new connection when a kept-alive one failed before
/// any reply came.
class Game : public std::enable_shared_from_this<Game> {
public:
    Game(asio::io_context& io, tcp::endpoint server, std::string from, std::string request, Figures& figures)
        : stream(io), timer(io), server(server), from(std::move(from)), request(std::move(request)), figures(figures) {}

    /// Counts each reply by its "msg" into `into`, which outlives the game.
    void CountMessages(std::map<std::string, int>& into) { messages = &into; }
    /// Also adds the time of its first request, from its start to the first reply, to `into`.
    void TimeFirstReply(Figures& into) { firstReply = &into; }

    /// Sends the request `count` times, about `pause` apart (a tenth more or less), the first after `first`.
    void Play(Clock::duration first, Clock::duration pause, int count) {
        due = Clock::now() + first;
        this->pause = pause;
        left = count;
        Wait();
    }

private:
    void Wait() {
        if (left == 0) return;
        timer.expires_at(due);
        timer.async_wait([self = shared_from_this()](const beast::error_code& error) {
            if (!error) self->Begin();
        });
    }

    void Begin() {
        thread_local std::mt19937 random(7);
        --left;
        sent = Clock::now();
        due += std::chrono::duration_cast<Clock::duration>(pause * std::uniform_real_distribution(0.9, 1.1)(random));
        Attempt(true);
    }

    void Attempt(bool mayRetry) {
        if (open && StillOpen()) return Write(mayRetry);
        beast::error_code ignored;
        stream.socket().close(ignored);
        stream.socket().open(tcp::v4(), ignored);
        stream.socket().bind(tcp::endpoint(asio::ip::make_address(from), 0), ignored);
        if (ignored) return Done(false);
        stream.expires_after(kReplyTimeout);
        stream.async_connect(server, [self = shared_from_this()](const beast::error_code& error) {
            if (error) return self->Done(false);
            self->open = true;
            self->Write(false);
        });
    }

    /// A zero-time look for the end that the server sent, before a connection is used again.
    bool StillOpen() {
        pollfd ready{.fd = stream.socket().native_handle(), .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, 0) == 0) return true;
        char peek;
        return recv(ready.fd, &peek, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

    void Write(bool reused) {
        stream.expires_after(kReplyTimeout);
        asio::async_write(stream, asio::buffer(request),
                          [self = shared_from_this(), reused](const beast::error_code& error, size_t) {
                              if (error) return self->Failed(reused);
                              self->Read(reused);
                          });
    }

    void Read(bool reused) {
        response.emplace();
        buffer.clear();
        http::async_read(stream, buffer, *response,
                         [self = shared_from_this(), reused](const beast::error_code& error, size_t got) {
                             if (error) return got == 0 ? self->Failed(reused) : self->Done(false);
                             const bool ok = self->response->result_int() == 200 &&
                                             self->response->body().find("\"code\":200") != std::string::npos;
                             if (self->messages) {
                                 const auto said = nlohmann::json::parse(self->response->body(), nullptr, false);
                                 ++(*self->messages)[said.is_object() ? said.value("msg", "") : ""];
                             }
                             self->open = self->response->keep_alive();
                             self->Done(ok);
                         });
    }

    void Failed(bool reused) {
        open = false;
        if (reused) return Attempt(false);
        Done(false);
    }

    void Done(bool ok) {
        figures.Add(Milliseconds(Clock::now() - sent), ok);
        if (firstReply) firstReply->Add(Milliseconds(Clock::now() - sent), ok);
        firstReply = nullptr;
        Wait();
    }

    beast::tcp_stream stream;
    asio::steady_timer timer;
    tcp::endpoint server;
    std::string from, request;
    Figures& figures;
    beast::flat_buffer buffer;
    std::optional<http::response<http::string_body>> response;
    std::map<std::string, int>* messages = nullptr;
    Figures* firstReply = nullptr;
    Clock::time_point sent, due;
    Clock::duration pause{};
    int left = 0;
    bool open = false;
};

/// Kept-alive players of the first `count` accounts, player i from `from(i)`, who each ask `rounds` times about
/// `pause` apart, the first at a random moment within it; they play when `io` runs.
void AddPlayers(asio::io_context& io, const tcp::endpoint& server, const std::vector<Account>& accounts, int count,
                const std::function<std::string(int)>& from, Clock::duration pause, int rounds, unsigned seed,
                Figures& figures) {
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        std::make_shared<Game>(io, server, from(i), ReadyRequest(accounts[i], true), figures)
            ->Play(Within(pause, random), pause, rounds);
    }
}

/// Runs all that was added to `io` to its end: how long that took, in seconds.
double PlayOut(asio::io_context& io) {
    const auto start = Clock::now();
    io.run();
    io.restart();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The one account that the flood signs in to, with a password hash made as a registration makes it.
void SeedSignIn(Database& database) {
    database.Borrow()->Query(
        "INSERT INTO accounts (user_name, pass_hash, nick_name, game_user_id, phone_id, created_at) "
        "VALUES (?, ?, 'Flood', '', 'flood', 0)",
        {std::string(kSignInName), engine::HashPassword(kSignInPassword)});
}

std::string SignInRequest() {
    const std::string body = fmt::format("userName={}&passWord={}&phoneId=flood", kSignInName, kSignInPassword);
    return fmt::format(
        "POST /PellwickService/velunderAccount/login HTTP/1.1\r\nHost: velunder\r\nConnection: keep-alive\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        body.size(), body);
}

/// The lines of the server's log that hold `text`.
int LoggedLines(const std::filesystem::path& log, std::string_view text) {
    std::ifstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

/// Players who ask every 2 s while sign-ins to one account with the right password come from 64 addresses at once,
/// each connection again a second after the last. Of the sign-ins, those that the account's own limit refused ran
/// its route, which logs them; those that found every thread that hashes taken did not. The players' failures beyond
/// the aim, or 1 when they were slow.
int SignInFlood(const CrowdOptions& options, const std::vector<Account>& accounts, asio::io_context& io,
                const tcp::endpoint& server, const std::filesystem::path& log) {
    Figures players, signIns;
    AddPlayers(io, server, accounts, options.signInPlayers, SpreadAddress, kSignInPlayerPause,
               static_cast<int>(kSignInSeconds / kSignInPlayerPause), 17, players);
    const std::string signIn = SignInRequest();
    std::map<std::string, int> said;
    for (int i = 0; i < options.signIns; ++i) {
        const std::string from = fmt::format("127.0.0.{}", kSignInFirstAddress + i % kSignInAddresses);
        const auto game = std::make_shared<Game>(io, server, from, signIn, signIns);
        game->CountMessages(said);
        game->Play(0s, kSignInPause, static_cast<int>(kSignInSeconds / kSignInPause));
    }
    const int limitedBefore = LoggedLines(log, kLimitedSignIn);
    players.Print("signin_flood.players", PlayOut(io), 1);
    const int waits = said[std::string(code::kWaitSomeTimeFive)],
              limited = LoggedLines(log, kLimitedSignIn) - limitedBefore;
    const size_t signedIn = signIns.Count() - static_cast<size_t>(signIns.Failures());
    std::cout << fmt::format(
        "signin_flood.players.requests {}\nsignin_flood.signins {}\nsignin_flood.signed_in {}\n"
        "signin_flood.limited_per_account {}\nsignin_flood.hashers_full {}\nsignin_flood.otherwise_failed {}\n",
        players.Count(), signIns.Count(), signedIn, limited, waits - limited, signIns.Failures() - waits);
    const bool within = players.Failures() <= kAimFailedShare * static_cast<double>(players.Count());
    return (within ? 0 : players.Failures()) + (players.P99() < kAimP99 ? 0 : 1);
}

/// A request whose Transfer-Encoding is not just chunked beside a Content-Length: read by its length, the chunked
/// body that a proxy in front would see holds a second request, a registration. The requests that ran a second one
/// or had more than one answer.
int FramedTwoWays(Database& database, int port) {
    constexpr const char* kCodings[] = {"xchunked", "gzip", "chunked, identity"};
    int answers = 0, smuggled = 0;
    for (int i = 0; const char* coding : kCodings) {
        const std::string form =
            fmt::format("userName=smuggled{}&passWord=pass-word&nickName=41&phoneId=smuggler", ++i);
        const std::string second = fmt::format(
            "POST /PellwickService/velunderAccount/add HTTP/1.1\r\nHost: velunder\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
            form.size(), form);
        const std::string chunk = fmt::format("{:x}\r\n", second.size());
        const std::string request = fmt::format(
            "POST /PellwickService/velunderOnline/readyOnline HTTP/1.1\r\nHost: velunder\r\nTransfer-Encoding: {}\r\n"
            "Content-Length: {}\r\n\r\n{}{}\r\n0\r\n\r\n",
            coding, chunk.size(), chunk, second);
        const std::string said = Exchange(kFramingAddress, port, request, kFramingSilence);
        for (size_t at = said.find("HTTP/1.1 "); at != std::string::npos; at = said.find("HTTP/1.1 ", at + 1)) {
            ++answers;
        }
    }
    smuggled = static_cast<int>(
        database.Borrow()->Query("SELECT COUNT(*) FROM accounts WHERE user_name LIKE 'smuggled%'").at(0).Int(0));
    std::cout << fmt::format("framing.requests {}\nframing.answers {}\nframing.second_requests_run {}\n",
                             std::size(kCodings), answers, smuggled);
    return std::abs(answers - static_cast<int>(std::size(kCodings))) + smuggled;
}

/// A connection that sends a request's head a byte a second, and never its end.
class Trickle {
public:
    Trickle(const std::string& from, int port) : descriptor(Connect(from, port)), open(descriptor >= 0) {}
    ~Trickle() {
        if (open) close(descriptor);
    }
    Trickle(const Trickle&) = delete;

    void SendByte(char byte) {
        if (open) open = send(descriptor, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1;
    }

private:
    int descriptor;
    bool open;
};

/// The players, the trickling heads, the household, the sign-ins and the requests framed two ways, one after another
/// against one server.
int SharedCrowds(const CrowdOptions& options) {
    TempFolder folder;
    auto database = OpenSqlite((folder.Path() / "velunder-server.db").string());
    database->CreateSchema();
    const std::vector<Account> accounts =
        SeedAccounts(*database, std::max({options.players, options.household, options.signInPlayers}));
    const std::filesystem::path log = folder.Path() / "server.log";
    testing::ServerProcess process({"--data-dir", folder.Path().string()}, 0, log.string());
    const tcp::endpoint server(asio::ip::make_address(kHome), static_cast<unsigned short>(process.Port()));
    asio::io_context io(1);
    int faults = 0;

    // Every player connects and makes one request, and stays connected while the server keeps him alive.
    {
        const double before = ResidentMegabytes(process.Pid());
        const int filesBefore = OpenFiles(process.Pid());
        Figures idle;
        std::vector<std::shared_ptr<Game>> games;
        for (int i = 0; i < options.players; ++i) {
            const Account& account = accounts[i];
            games.push_back(std::make_shared<Game>(io, server, SpreadAddress(i), ReadyRequest(account, true), idle));
            games.back()->Play(Clock::duration(kIdleArrival) * i / options.players, 0s, 1);
        }
        PlayOut(io);
        std::cout << fmt::format(
            "idle.players {}\nidle.open_files_before {}\nidle.open_files {}\nidle.rss_before_mb {:.1f}\n"
            "idle.rss_mb {:.1f}\nidle.failed {}\n",
            options.players, filesBefore, OpenFiles(process.Pid()), before, ResidentMegabytes(process.Pid()),
            idle.Failures());
        faults += idle.Failures();
    }
    // Until the server has closed their connections.
    std::this_thread::sleep_for(std::chrono::seconds(limits::kKeepAliveSeconds) + 1s);

    const auto rounds = [&](Clock::duration pause) { return static_cast<int>(options.seconds * 1s / pause); };
    {
        Figures players;
        AddPlayers(io, server, accounts, options.players, SpreadAddress, kPlayerPause, rounds(kPlayerPause), 11,
                   players);
        players.Print("crowd", PlayOut(io), 1);
        faults += players.Failures();
    }

    // Heads that trickle from many addresses, and a player of another who connects for each request.
    {
        std::vector<std::unique_ptr<Trickle>> slow;
        for (int i = 0; i < options.trickling; ++i)
            slow.push_back(std::make_unique<Trickle>(SpreadAddress(i), process.Port()));
        const std::string head = "POST /PellwickService/velunderOnline/readyOnline HTTP/1.1\r\nHost: x\r\n";
        std::jthread trickle([&](std::stop_token stop) {
            for (size_t at = 0; at < head.size() && !stop.stop_requested(); ++at) {
                for (auto& connection : slow) connection->SendByte(head[at]);
                std::this_thread::sleep_for(1s);
            }
        });
        Figures ordinary;
        const Account& account = accounts.front();
        std::make_shared<Game>(io, server, kHome, ReadyRequest(account, false), ordinary)
            ->Play(1s, kOrdinaryPause, kOrdinaryRequests);
        PlayOut(io);
        trickle.request_stop();
        std::cout << fmt::format(
            "trickle.connections {}\ntrickle.ordinary_failed {}\ntrickle.ordinary_slowest_ms {:.1f}\n",
            options.trickling, ordinary.Failures(), ordinary.Slowest());
        faults += ordinary.Failures() + (ordinary.Slowest() > kOrdinaryAim ? 1 : 0);
    }

    {
        Figures household;
        AddPlayers(
            io, server, accounts, options.household, [](int) { return std::string(kHome); }, kHouseholdPause,
            rounds(kHouseholdPause), 13, household);
        household.Print("household", PlayOut(io), 1);
        faults += household.Failures();
    }

    SeedSignIn(*database);
    faults += SignInFlood(options, accounts, io, server, log);
    faults += FramedTwoWays(*database, process.Port());
    std::cout << std::flush;
    // The server's own complaints, which its log of every request would drown.
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(": ") != std::string::npos) std::cerr << line << '\n';
    }
    return faults;
}

/// A connection that sends a whole head that promises a body, then a byte of it now and then, and never its end. When
/// the server closes it, it connects again, as a client that means to hold the server's connections would.
class BodyTrickle {
public:
    BodyTrickle(std::string from, int port) : from(std::move(from)), port(port) {}
    ~BodyTrickle() { Close(); }
    BodyTrickle(const BodyTrickle&) = delete;

    /// One beat: connects again if the server closed the connection, sends what is left of the head, and then a byte of
    /// the body if `byte`.
    void Beat(bool byte) {
        if (descriptor < 0) {
            descriptor = ConnectSoon(from, port);
            return;
        }
        char sink[512];
        const ssize_t got = recv(descriptor, sink, sizeof sink, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && !Waiting())) return Reopen();
        if (sent < kHead.size()) {
            const ssize_t wrote =
                send(descriptor, kHead.data() + sent, kHead.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (wrote > 0) sent += static_cast<size_t>(wrote);
            if (wrote < 0 && !Waiting()) Reopen();
        } else if (byte && send(descriptor, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1 && !Waiting()) {
            Reopen();
        }
    }
    /// How often the server closed it.
    int Closed() const { return closed; }

    static constexpr std::string_view kHead =
        "POST /PellwickService/velunderOnline/readyOnline HTTP/1.1\r\nHost: x\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 4096\r\n\r\n";

private:
    static bool Waiting() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOTCONN; }

    void Reopen() {
        ++closed;
        Close();
    }
    void Close() {
        if (descriptor >= 0) close(descriptor);
        descriptor = -1;
        sent = 0;
    }

    const std::string from;
    const int port;
    int descriptor = -1;
    size_t sent = 0;
    int closed = 0;
};

/// A server of default settings on SQLite with `accounts` accounts, that may open `openFiles` files when that is given.
struct OwnServer {
    explicit OwnServer(int accounts, int openFiles = 0)
        : database(OpenSqlite((folder.Path() / "velunder-server.db").string())),
          seeded((database->CreateSchema(), SeedAccounts(*database, accounts))),
          process({"--data-dir", folder.Path().string()}, openFiles, (folder.Path() / "server.log").string()),
          endpoint(asio::ip::make_address(kHome), static_cast<unsigned short>(process.Port())) {}

    TempFolder folder;
    std::unique_ptr<Database> database;
    std::vector<Account> seeded;
    testing::ServerProcess process;
    tcp::endpoint endpoint;
};

/// 1,500 connections from 94 addresses trickle bodies, some 750 bytes a second in all, into a server that may open
/// 1,024 files, beside 300 players of 30 other addresses who each ask every 2 s.
int TricklingBodies(const CrowdOptions& options) {
    constexpr int kTrickling = 1500, kTrickleAddresses = 94, kPlayers = 300, kPlayerAddresses = 30;
    constexpr int kOpenFiles = 1024;
    constexpr auto kPause = 2s, kHeadStart = 3s;
    OwnServer server(kPlayers, kOpenFiles);

    std::vector<std::unique_ptr<BodyTrickle>> slow;
    for (int i = 0; i < kTrickling; ++i) {
        slow.push_back(
            std::make_unique<BodyTrickle>(fmt::format("127.0.1.{}", 1 + i % kTrickleAddresses), server.process.Port()));
    }
    int mostFiles = 0;
    std::jthread trickle([&](std::stop_token stop) {
        for (int beat = 0; !stop.stop_requested(); ++beat) {
            for (size_t i = 0; i < slow.size(); ++i) slow[i]->Beat((i + beat) % 2 == 0);
            mostFiles = std::max(mostFiles, OpenFiles(server.process.Pid()));
            std::this_thread::sleep_for(1s);
        }
    });
    std::this_thread::sleep_for(kHeadStart);

    asio::io_context io(1);
    Figures players;
    AddPlayers(
        io, server.endpoint, server.seeded, kPlayers,
        [](int i) { return fmt::format("127.0.1.{}", 101 + i % kPlayerAddresses); }, kPause,
        static_cast<int>(options.seconds * 1s / kPause), 17, players);
    players.Print("trickled_bodies", PlayOut(io), 1);
    trickle.request_stop();
    trickle.join();
    int closed = 0;
    for (const auto& connection : slow) closed += connection->Closed();
    std::cout << fmt::format(
                     "trickled_bodies.requests {}\ntrickled_bodies.connections {}\ntrickled_bodies.closed {}\n"
                     "trickled_bodies.open_files_most {}\ntrickled_bodies.file_limit {}\n",
                     players.Count(), kTrickling, closed, mostFiles, kOpenFiles)
              << std::flush;
    const bool within = players.Failures() <= kAimFailedShare * static_cast<double>(players.Count());
    return (within ? 0 : players.Failures()) + (players.P99() < kAimP99 ? 0 : 1);
}

/// SIGTERM while one connection trickles a body: the seconds until the server has ended.
int StopWithTrickle(const CrowdOptions&) {
    constexpr auto kMost = 10s;
    OwnServer server(0);
    BodyTrickle slow("127.0.1.200", server.process.Port());
    std::jthread trickle([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            slow.Beat(true);
            std::this_thread::sleep_for(1s);
        }
    });
    std::this_thread::sleep_for(3s);
    const auto signalled = Clock::now();
    const int status = server.process.Terminate();
    const auto took = Clock::now() - signalled;
    std::cout << fmt::format("stop_trickle.seconds {:.2f}\nstop_trickle.status {}\n",
                             std::chrono::duration<double>(took).count(), status)
              << std::flush;
    return took < kMost && status == 0 ? 0 : 1;
}

/// 2,000 clients, each within its address's share, that connect at once and ask again as soon as each reply has come,
/// for `options.seconds`: the requests a second, those that the cap on waiting requests answered "ServiceNotReady",
/// those that got no reply at all, and how long each client waited for its first reply while the others kept the server
/// busy. The requests and clients that got no reply.
int Rush(const CrowdOptions& options) {
    constexpr int kClients = 2000, kAddresses = 250, kMostEach = 1'000'000;
    OwnServer server(kClients);
    asio::io_context io(1);
    Figures requests, first;
    std::map<std::string, int> said;
    for (int i = 0; i < kClients; ++i) {
        const auto game = std::make_shared<Game>(io, server.endpoint, fmt::format("127.0.0.{}", 1 + i % kAddresses),
                                                 ReadyRequest(server.seeded[i], true), requests);
        game->CountMessages(said);
        game->TimeFirstReply(first);
        game->Play(0s, 0s, kMostEach);
    }
    asio::steady_timer end(io);
    end.expires_after(options.seconds * 1s);
    end.async_wait([&](const beast::error_code&) { io.stop(); });
    const auto start = Clock::now();
    io.run();
    requests.Print("rush", std::chrono::duration<double>(Clock::now() - start).count(), 1);
    int replies = 0;
    for (const auto& [message, count] : said) replies += count;
    const int unanswered = static_cast<int>(requests.Count()) - replies;
    std::cout << fmt::format(
                     "rush.requests {}\nrush.not_ready {}\nrush.no_reply {}\nrush.clients {}\nrush.first_replies {}\n"
                     "rush.first_p99_ms {:.1f}\nrush.first_slowest_ms {:.1f}\n",
                     requests.Count(), said[std::string(code::kServiceNotReady)], unanswered, kClients, first.Count(),
                     first.P99(), first.Slowest())
              << std::flush;
    return unanswered + static_cast<int>(kClients - first.Count());
}

/// Each crowd with a server of its own.
constexpr std::pair<std::string_view, int (*)(const CrowdOptions&)> kCrowds[] = {
    {"shared", SharedCrowds},
    {"bodies", TricklingBodies},
    {"stop", StopWithTrickle},
    {"rush", Rush},
};

}  // namespace

int RunCrowds(const CrowdOptions& options) {
    RaiseFileLimit();
    int faults = 0;
    for (const auto& [name, play] : kCrowds) {
        if (options.only.empty() || options.only == name) faults += play(options);
    }
    return faults;
}

}  // namespace server::bench
