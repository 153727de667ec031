#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/Limits.h"
#include "server/ServerTest.h"

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

/// A TCP connection to the server from a loopback address of the test's choosing.
class Raw {
public:
    Raw(const char* from, int port) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in own{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &own.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        connected = bind(descriptor, reinterpret_cast<sockaddr*>(&own), sizeof own) == 0 &&
                    connect(descriptor, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    ~Raw() { close(descriptor); }
    Raw(const Raw&) = delete;

    bool Connected() const { return connected; }
    void Send(std::string_view bytes) { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Whether the server has closed its end: what remains to read ends within `wait`.
    bool Closed(std::chrono::milliseconds wait = 0ms) {
        pollfd ready{.fd = descriptor, .events = POLLIN, .revents = 0};
        if (poll(&ready, 1, static_cast<int>(wait.count())) <= 0) return false;
        char sink[4096];
        return recv(descriptor, sink, sizeof sink, MSG_DONTWAIT) <= 0;
    }
    /// All that the server sends until it closes, within `wait`.
    std::string ReadAll(std::chrono::milliseconds wait) {
        std::string all;
        const auto due = Steady::now() + wait;
        for (char chunk[4096];;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Steady::now());
            pollfd ready{.fd = descriptor, .events = POLLIN, .revents = 0};
            if (left <= 0ms || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
            const ssize_t got = recv(descriptor, chunk, sizeof chunk, 0);
            if (got <= 0) break;
            all.append(chunk, static_cast<size_t>(got));
        }
        return all;
    }

private:
    int descriptor;
    bool connected = false;
};

/// The storage plays no part in how connections are served.
class SlowClientTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        settings.threads = server::Settings{}.threads;
        Restart();
    }
    int Port() const { return listener->Port(); }
};
INSTANTIATE_TEST_SUITE_P(Sqlite, SlowClientTest, ::testing::Values(Backend::kSqlite));

TEST_P(SlowClientTest, ConnectionsThatTrickleFromOneAddressLeaveTheOthersServed) {
    constexpr int kTrickling = 200, kOrdinary = 20;
    std::vector<std::unique_ptr<Raw>> slow;
    for (int i = 0; i < kTrickling; ++i) {
        slow.push_back(std::make_unique<Raw>("127.0.0.1", Port()));
        ASSERT_TRUE(slow.back()->Connected());
    }
    const auto began = Steady::now();
    const std::string head = "POST /PellwickService/velunderOnline/readyOnline HTTP/1.1\r\nHost: x\r\n";
    std::jthread trickle([&](std::stop_token stop) {
        for (size_t at = 0; at < head.size() && !stop.stop_requested(); ++at) {
            for (auto& connection : slow) connection->Send(head.substr(at, 1));
            std::this_thread::sleep_for(1s);
        }
    });
    std::this_thread::sleep_for(1s);

    const std::string body = "uid=0&version=20230831";
    const std::string request = fmt::format(
        "POST /PellwickService/velunderOnline/readyOnline HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        body.size(), body);
    for (int i = 0; i < kOrdinary; ++i) {
        Raw player("127.0.0.2", Port());
        ASSERT_TRUE(player.Connected());
        const auto sent = Steady::now();
        player.Send(request);
        const std::string reply = player.ReadAll(2s);
        const auto took = Steady::now() - sent;
        EXPECT_THAT(reply, ::testing::HasSubstr("\"code\":200")) << "request " << i;
        EXPECT_LT(took, 1s) << "request " << i;
    }

    // Those that were served had the whole head's time and no more; the rest were turned away.
    for (auto& connection : slow) {
        const auto due = began + std::chrono::seconds(server::limits::kRequestHeadSeconds) + 2s;
        EXPECT_TRUE(connection->Closed(std::chrono::duration_cast<std::chrono::milliseconds>(due - Steady::now())));
    }
    EXPECT_LT(Steady::now() - began, std::chrono::seconds(server::limits::kRequestHeadSeconds) + 3s);
}

TEST_P(SlowClientTest, ABodyThatStopsComingIsGivenUpAfterItsReadDeadline) {
    Raw client("127.0.0.2", Port());
    client.Send(
        "POST /PellwickService/velunderOnline/readyOnline HTTP/1.1\r\nHost: x\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 100\r\n\r\nuid=0");
    const auto sent = Steady::now();
    client.ReadAll(std::chrono::seconds(server::limits::kBodyReadSeconds + 3));
    EXPECT_LT(Steady::now() - sent, std::chrono::seconds(server::limits::kBodyReadSeconds) + 2s);
}

}  // namespace
