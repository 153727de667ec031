// The crowds of velunder-server-bench, played by clients that wait on the poller as the server does, many on one
// thread, from loopback addresses of 127.0.0.0/24 only.

#include "server/bench/Crowd.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/PasswordHash.h"
#include "server/Database.h"
#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Secrets.h"
#include "server/bench/Figures.h"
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
constexpr const char* kHome = "127.0.0.1";
/// Sign-ins come from 127.0.0.101 on, each address with as many connections as its share, and the requests framed two
/// ways from one address of their own.
constexpr int kSignInFirstAddress = 101, kSignInAddresses = 64;
constexpr auto kSignInPause = 1s, kSignInPlayerPause = 2s, kSignInSeconds = 12s;
constexpr double kAimFailedShare = 0.01, kAimP99 = 1000;
constexpr const char* kFramingAddress = "127.0.0.70";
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

double Milliseconds(Clock::duration took) {
    return std::chrono::duration<double, std::milli>(took).count();
}

/// Each of thousands of sockets takes a descriptor.
void RaiseFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// The resident memory of a process, in megabytes.
double ResidentMegabytes(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

int OpenFiles(pid_t pid) {
    const std::filesystem::path folder = fmt::format("/proc/{}/fd", pid);
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

std::string ReadyRequest(int uid, const std::string& sign, bool keepAlive) {
    const std::string body = fmt::format("uid={}&version=20230831&sign={}", uid, sign);
    return fmt::format(
        "POST /PellwickService/velunderOnline/readyOnline HTTP/1.1\r\nHost: velunder\r\nConnection: {}\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        keepAlive ? "keep-alive" : "close", body.size(), body);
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
    Clock::time_point sent, due;
    Clock::duration pause{};
    int left = 0;
    bool open = false;
};

struct Account {
    int uid = 0;
    std::string sign;
};

/// Accounts with a login token each, so that every request looks its caller up in the database.
std::vector<Account> Seed(Database& database, int count) {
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

/// Sends `request` from `from` and reads all that comes until the server closes or is silent for a while.
std::string Exchange(const char* from, int port, const std::string& request) {
    constexpr timeval kSilence{.tv_sec = 3, .tv_usec = 0};
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in own{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &own.sin_addr);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, kHome, &to.sin_addr);
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &kSilence, sizeof kSilence);
    std::string said;
    if (bind(descriptor, reinterpret_cast<sockaddr*>(&own), sizeof own) == 0 &&
        connect(descriptor, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
        send(descriptor, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char got[4096];
        for (ssize_t n; (n = recv(descriptor, got, sizeof got, 0)) > 0;) said.append(got, static_cast<size_t>(n));
    }
    close(descriptor);
    return said;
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
    io.restart();
    Figures players, signIns;
    std::mt19937 random(17);
    const int rounds = static_cast<int>(kSignInSeconds / kSignInPlayerPause);
    for (int i = 0; i < options.signInPlayers; ++i) {
        const Account& account = accounts[i];
        std::make_shared<Game>(io, server, SpreadAddress(i), ReadyRequest(account.uid, account.sign, true), players)
            ->Play(Within(kSignInPlayerPause, random), kSignInPlayerPause, rounds);
    }
    const std::string signIn = SignInRequest();
    std::map<std::string, int> said;
    for (int i = 0; i < options.signIns; ++i) {
        const std::string from = fmt::format("127.0.0.{}", kSignInFirstAddress + i % kSignInAddresses);
        const auto game = std::make_shared<Game>(io, server, from, signIn, signIns);
        game->CountMessages(said);
        game->Play(0s, kSignInPause, static_cast<int>(kSignInSeconds / kSignInPause));
    }
    const int limitedBefore = LoggedLines(log, kLimitedSignIn);
    const auto start = Clock::now();
    io.run();
    io.restart();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    players.Print("signin_flood.players", seconds, 1);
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
        const std::string said = Exchange(kFramingAddress, port, request);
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
    Trickle(const std::string& from, int port) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in own{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &own.sin_addr);
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, kHome, &to.sin_addr);
        open = bind(descriptor, reinterpret_cast<sockaddr*>(&own), sizeof own) == 0 &&
               connect(descriptor, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~Trickle() { close(descriptor); }
    Trickle(const Trickle&) = delete;

    void SendByte(char byte) {
        if (open) open = send(descriptor, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1;
    }

private:
    int descriptor;
    bool open = false;
};

}  // namespace

int RunCrowds(const CrowdOptions& options) {
    RaiseFileLimit();
    TempFolder folder;
    auto database = OpenSqlite((folder.Path() / "velunder-server.db").string());
    database->CreateSchema();
    const std::vector<Account> accounts =
        Seed(*database, std::max({options.players, options.household, options.signInPlayers}));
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
            games.push_back(std::make_shared<Game>(io, server, SpreadAddress(i),
                                                   ReadyRequest(account.uid, account.sign, true), idle));
            games.back()->Play(Clock::duration(kIdleArrival) * i / options.players, 0s, 1);
        }
        io.run();
        io.restart();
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
        std::mt19937 random(11);
        for (int i = 0; i < options.players; ++i) {
            const Account& account = accounts[i];
            std::make_shared<Game>(io, server, SpreadAddress(i), ReadyRequest(account.uid, account.sign, true), players)
                ->Play(Within(kPlayerPause, random), kPlayerPause, rounds(kPlayerPause));
        }
        const auto start = Clock::now();
        io.run();
        io.restart();
        players.Print("crowd", std::chrono::duration<double>(Clock::now() - start).count(), 1);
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
        std::make_shared<Game>(io, server, kHome, ReadyRequest(account.uid, account.sign, false), ordinary)
            ->Play(1s, kOrdinaryPause, kOrdinaryRequests);
        io.run();
        io.restart();
        trickle.request_stop();
        std::cout << fmt::format(
            "trickle.connections {}\ntrickle.ordinary_failed {}\ntrickle.ordinary_slowest_ms {:.1f}\n",
            options.trickling, ordinary.Failures(), ordinary.Slowest());
        faults += ordinary.Failures() + (ordinary.Slowest() > kOrdinaryAim ? 1 : 0);
    }

    {
        Figures household;
        std::mt19937 random(13);
        for (int i = 0; i < options.household; ++i) {
            const Account& account = accounts[i];
            std::make_shared<Game>(io, server, kHome, ReadyRequest(account.uid, account.sign, true), household)
                ->Play(Within(kHouseholdPause, random), kHouseholdPause, rounds(kHouseholdPause));
        }
        const auto start = Clock::now();
        io.run();
        household.Print("household", std::chrono::duration<double>(Clock::now() - start).count(), 1);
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

}  // namespace server::bench
