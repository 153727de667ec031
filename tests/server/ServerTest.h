#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/Listener.h"
#include "server/Relay.h"
#include "server/testing/Client.h"
#include "server/testing/Outbox.h"
#include "support/TempFolder.h"

enum class Backend { kSqlite, kPostgres };

/// A server in this process on a loopback port, over a fresh SQLite file or a fresh database of a PostgreSQL that the
/// test program starts once; its clock stands still until a test moves it.
class ServerTest : public ::testing::TestWithParam<Backend> {
protected:
    using Fields = server::testing::Fields;
    using json = nlohmann::json;

    struct Player {
        int id = 0;
        std::string sign;
        std::string phoneId;
        std::string userName, password;
    };

    void SetUp() override;
    void TearDown() override;
    /// Settings take effect at the next start.
    void Restart();

    json Post(const std::string& path, const Fields& fields);
    /// The data of a reply that must succeed.
    json Ok(const std::string& path, const Fields& fields);
    /// Refused with `msg`, and nothing stored changed.
    void ExpectRefused(const std::string& path, const Fields& fields, std::string_view msg);

    Player Register(const std::string& userName, const std::string& phoneId = "device-a",
                    const std::string& nickName = "Brannoc", const std::string& password = "pass-word");
    Player SignIn(const Player& player, const std::string& phoneId);
    /// The fields of a call for `player`: "uid" where absent, and "sign" after the rest, as the game sends them.
    static Fields As(const Player& player, Fields fields);

    /// Every table but the rate limits, as text.
    std::string Snapshot();
    std::vector<std::string> Mails() const;

    server::Connection& Db() { return **connection; }
    /// What a velunder-server process needs to use the same storage.
    std::vector<std::string> StorageArguments() const;

    std::atomic<std::int64_t> now = 1'800'000'000;
    TempFolder folder;
    server::Settings settings;
    std::string conninfo;  ///< Of PostgreSQL; empty for SQLite.
    std::unique_ptr<server::Database> database;
    std::optional<server::Database::Lease> connection;
    std::unique_ptr<server::Mailer> mailer;
    std::unique_ptr<server::Service> service;
    std::unique_ptr<server::Relay> relay;  ///< When the settings ask for one.
    std::unique_ptr<server::Listener> listener;
    std::unique_ptr<server::testing::Client> client;
};

/// A TCP connection to a server on 127.0.0.1 from a loopback address of the test's choosing, which sends and reads
/// bytes as a hostile or slow client would.
class RawConnection {
public:
    RawConnection(const char* from, int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;

    bool Connected() const { return connected; }
    void Send(std::string_view bytes);
    /// Whether the server has closed its end, or does so within `wait`.
    bool Closed(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    /// All that the server sends until it closes, within `wait`.
    std::string ReadAll(std::chrono::milliseconds wait);
    /// One reply, head and body, on a connection that stays open; what came within `wait` when it did not all come.
    std::string ReadReply(std::chrono::milliseconds wait);

private:
    /// What came until it is `whole`, the server closes or `wait` passes.
    std::string ReadUntil(std::chrono::milliseconds wait, const std::function<bool(const std::string&)>& whole);

    int descriptor;
    bool connected = false;
};

/// An HTTP request that posts `body` as a form to a path under "PellwickService/", and asks the server to close the
/// connection after the reply, or to keep it open as the game does.
std::string FormRequest(std::string_view path, std::string_view body, bool keepAlive = false);
inline constexpr bool kKeepAlive = true;

/// A relay token as a game gets it from `game`'s server, for a new account that has opened online play there by its own
/// invite code, as a server of default settings lets it.
std::string RelayToken(server::testing::Client& game, const std::string& userName = "relay-player");

/// Runs every test of `suite` on both kinds of storage.
#define RUN_ON_BOTH_BACKENDS(suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(                                                                            \
        Backends, suite, ::testing::Values(Backend::kSqlite, Backend::kPostgres), [](const auto& info) { \
            return info.param == Backend::kSqlite ? std::string("Sqlite") : std::string("Postgres");     \
        })
