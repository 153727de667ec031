#include "server/ServerTest.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/testing/Outbox.h"
#include "server/testing/TempPostgres.h"

namespace {

/// One PostgreSQL for the whole test program, started when the first test needs it.
class PostgresEnvironment : public ::testing::Environment {
public:
    static server::testing::TempPostgres& Get() {
        if (!postgres) postgres = std::make_unique<server::testing::TempPostgres>();
        return *postgres;
    }
    void TearDown() override { postgres.reset(); }

private:
    static inline std::unique_ptr<server::testing::TempPostgres> postgres;
};

[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new PostgresEnvironment);

constexpr const char* kTables[] = {
    "accounts", "tokens",    "mail_codes",   "backups",        "backup_levels",  "backup_locks", "applications",
    "rankings", "error_log", "online_games", "online_lookups", "online_invites", "online_helps", "relay_allocations"};

}  // namespace

void ServerTest::SetUp() {
    settings.dataFolder = folder.Path().string();
    settings.port = 0;
    settings.threads = 8;
    if (GetParam() == Backend::kPostgres) conninfo = PostgresEnvironment::Get().NewDatabase();
    database = conninfo.empty() ? server::OpenSqlite(settings.SqliteFile()) : server::OpenPostgres(conninfo);
    database->CreateSchema();
    connection.emplace(database->Borrow());
    Restart();
}

std::vector<std::string> ServerTest::StorageArguments() const {
    std::vector<std::string> arguments{"--data-dir", settings.dataFolder};
    if (!conninfo.empty()) arguments.insert(arguments.end(), {"--database", conninfo});
    return arguments;
}

void ServerTest::TearDown() {
    client.reset();
    listener.reset();
    relay.reset();
}

void ServerTest::Restart() {
    client.reset();
    listener.reset();
    relay.reset();
    settings.publicUrl.clear();
    if (settings.relay) {
        settings.relayPort = 0;
        relay = std::make_unique<server::Relay>(settings, *database, [this] { return now.load(); });
    }
    mailer = std::make_unique<server::Mailer>(settings);
    service = std::make_unique<server::Service>(settings, *database, *mailer, [this] { return now.load(); });
    listener = std::make_unique<server::Listener>(settings, *service);
    listener->Start();
    client = std::make_unique<server::testing::Client>(settings.publicUrl);
}

nlohmann::json ServerTest::Post(const std::string& path, const Fields& fields) {
    json reply = client->Post(path, fields);
    // A refusal too, since the game shows any HTTP error only as a failed connection.
    EXPECT_EQ(client->LastStatus(), 200) << path;
    return reply;
}

nlohmann::json ServerTest::Ok(const std::string& path, const Fields& fields) {
    const json reply = Post(path, fields);
    EXPECT_EQ(reply.value("code", 0), 200) << path << ": " << reply.dump();
    EXPECT_EQ(reply.value("success", false), true);
    return reply.value("data", json());
}

void ServerTest::ExpectRefused(const std::string& path, const Fields& fields, std::string_view msg) {
    const std::string before = Snapshot();
    const json reply = Post(path, fields);
    EXPECT_NE(reply.value("code", 200), 200) << path;
    EXPECT_EQ(reply.value("msg", ""), msg) << path;
    EXPECT_EQ(Snapshot(), before) << path << " changed what is stored";
}

ServerTest::Player ServerTest::Register(const std::string& userName, const std::string& phoneId,
                                        const std::string& nickName, const std::string& password) {
    const json data = Ok("velunderAccount/add", {{"userName", userName},
                                                 {"passWord", password},
                                                 {"nickName", server::ToHex(nickName)},
                                                 {"goldNum", "40"},
                                                 {"gameUserId", "guest-" + phoneId},
                                                 {"phoneId", phoneId}});
    return {data.value("id", 0), data.value("sign", ""), phoneId, userName, password};
}

ServerTest::Player ServerTest::SignIn(const Player& player, const std::string& phoneId) {
    const json data = Ok("velunderAccount/login",
                         {{"userName", player.userName}, {"passWord", player.password}, {"phoneId", phoneId}});
    return {data.value("id", 0), data.value("sign", ""), phoneId, player.userName, player.password};
}

server::testing::Fields ServerTest::As(const Player& player, Fields fields) {
    if (std::ranges::none_of(fields, [](const auto& field) { return field.first == "uid"; })) {
        fields.insert(fields.begin(), {"uid", std::to_string(player.id)});
    }
    fields.emplace_back("sign", player.sign);
    return fields;
}

std::string ServerTest::Snapshot() {
    std::string all;
    for (const char* table : kTables) {
        all += std::string(table) + ":\n";
        for (const server::Row& row : Db().Query(std::string("SELECT * FROM ") + table + " ORDER BY 1, 2")) {
            for (const auto& cell : row.cells) all += cell.value_or("NULL") + "\t";
            all += "\n";
        }
    }
    return all;
}

std::vector<std::string> ServerTest::Mails() const {
    return server::testing::MailsIn(settings.OutboxFolder());
}

RawConnection::RawConnection(const char* from, int port) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in own{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &own.sin_addr);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    connected = bind(descriptor, reinterpret_cast<sockaddr*>(&own), sizeof own) == 0 &&
                connect(descriptor, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
}

RawConnection::~RawConnection() {
    close(descriptor);
}

void RawConnection::Send(std::string_view bytes) {
    send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

bool RawConnection::Closed(std::chrono::milliseconds wait) {
    pollfd ready{.fd = descriptor, .events = POLLIN, .revents = 0};
    if (poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(wait.count(), 0))) <= 0) return false;
    char sink[4096];
    return recv(descriptor, sink, sizeof sink, MSG_DONTWAIT) <= 0;
}

std::string RawConnection::ReadUntil(std::chrono::milliseconds wait,
                                     const std::function<bool(const std::string&)>& whole) {
    using Steady = std::chrono::steady_clock;
    std::string all;
    const auto due = Steady::now() + wait;
    for (char chunk[4096]; !whole(all);) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Steady::now());
        pollfd ready{.fd = descriptor, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t got = recv(descriptor, chunk, sizeof chunk, 0);
        if (got <= 0) break;
        all.append(chunk, static_cast<size_t>(got));
    }
    return all;
}

std::string RawConnection::ReadAll(std::chrono::milliseconds wait) {
    return ReadUntil(wait, [](const std::string&) { return false; });
}

std::string RawConnection::ReadReply(std::chrono::milliseconds wait) {
    return ReadUntil(wait, [](const std::string& all) {
        constexpr std::string_view kHeadEnd = "\r\n\r\n", kLength = "Content-Length: ";
        const size_t head = all.find(kHeadEnd), length = all.find(kLength);
        if (head == all.npos || length == all.npos || length > head) return false;
        return all.size() >= head + kHeadEnd.size() + std::stoul(all.substr(length + kLength.size()));
    });
}

std::string FormRequest(std::string_view path, std::string_view body, bool keepAlive) {
    return fmt::format(
        "POST /PellwickService/{} HTTP/1.1\r\nHost: velunder\r\nConnection: {}\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        path, keepAlive ? "keep-alive" : "close", body.size(), body);
}

std::string RelayToken(server::testing::Client& game, const std::string& userName) {
    const nlohmann::json added =
        game.Post("velunderAccount/add",
                  {{"userName", userName}, {"passWord", "pass-word"}, {"nickName", "42"}, {"phoneId", "p"}});
    const std::string uid = std::to_string(added["data"]["id"].get<int>());
    const std::string sign = added["data"]["sign"].get<std::string>();
    game.Post("velunderOnline/createOnlineStatus",
              {{"uid", uid}, {"phoneId", "p"}, {"gameUserId", "g"}, {"sign", sign}});
    return game.Post("velunderRelay/signIn", {{"uid", uid}, {"sign", sign}})["data"].get<std::string>();
}
