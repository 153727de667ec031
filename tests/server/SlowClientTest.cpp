#include <chrono>
#include <filesystem>
#include <thread>

#include "server/Limits.h"
#include "server/ServerTest.h"
#include "server/testing/ServerProcess.h"

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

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
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < kTrickling; ++i) {
        slow.push_back(std::make_unique<RawConnection>("127.0.0.1", Port()));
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

    const std::string request = FormRequest("velunderOnline/readyOnline", "uid=0&version=20230831");
    for (int i = 0; i < kOrdinary; ++i) {
        RawConnection player("127.0.0.2", Port());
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

TEST_P(SlowClientTest, ARequestOverItsAddressesShareWaitsAWhileForOneOfThemToEnd) {
    settings.connectionsPerAddress = 1;
    Restart();
    const std::string request = FormRequest("velunderOnline/readyOnline", "uid=0&version=20230831");
    for (const bool ends : {true, false}) {
        SCOPED_TRACE(ends ? "the first ends" : "the first holds on");
        RawConnection first("127.0.0.2", Port()), second("127.0.0.2", Port());
        first.Send(request.substr(0, 20));
        std::this_thread::sleep_for(100ms);
        const auto sent = Steady::now();
        second.Send(request);
        std::this_thread::sleep_for(500ms);
        if (ends) first.Send(request.substr(20));
        const std::string reply = second.ReadAll(4s);
        if (ends) {
            EXPECT_THAT(first.ReadAll(1s), ::testing::HasSubstr("\"code\":200"));
            EXPECT_THAT(reply, ::testing::HasSubstr("\"code\":200"));
        } else {
            EXPECT_EQ(reply, "");
            EXPECT_GT(Steady::now() - sent, 1500ms);
        }
        EXPECT_LT(Steady::now() - sent, 3s);
    }
}

TEST_P(SlowClientTest, ABodyThatTricklesIsClosedOnceItFallsBehindTheLeastRate) {
    RawConnection client("127.0.0.2", Port());
    // It says that 4,000 bytes follow, and sends one a second.
    const std::string request = FormRequest("velunderOnline/readyOnline", std::string(4000, 'x'));
    const std::string head = request.substr(0, request.size() - 4000);
    client.Send(head);
    const auto sent = Steady::now();
    const auto allowed = std::chrono::seconds(server::limits::kRateGraceSeconds);
    while (!client.Closed(1s) && Steady::now() - sent < allowed + 5s) client.Send("x");
    EXPECT_LT(Steady::now() - sent, allowed + 1500ms);
}

TEST_P(SlowClientTest, ALargeBodyOverASlowButSteadyLineIsReadWhole) {
    // A level of 2 MB at 300 kB a second, as a player's slow line would carry it: more than the rate's grace.
    constexpr size_t kBody = 2 << 20, kChunk = 30'000;
    RawConnection game("127.0.0.2", Port());
    const std::string request = FormRequest("velunderOnline/readyOnline", std::string(kBody, 'x'));
    for (size_t at = 0; at < request.size(); at += kChunk) {
        game.Send(std::string_view(request).substr(at, kChunk));
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_THAT(game.ReadAll(3s), ::testing::HasSubstr("\"code\":"));
}

TEST_P(SlowClientTest, AKeptAliveConnectionGoesOnAfterABodyThatItsHandlerLeftUnread) {
    RawConnection game("127.0.0.1", Port());
    // The release notice reads nothing of what the game says of itself.
    game.Send(FormRequest("velunder/android", "country=English&version=V2.4.3", kKeepAlive) +
              FormRequest("velunderOnline/readyOnline", "uid=0&version=20230831"));
    const std::string replies = game.ReadAll(3s);
    EXPECT_THAT(replies, ::testing::HasSubstr("20230831|"));
    EXPECT_THAT(replies, ::testing::HasSubstr("\"code\":200"));
}

/// The game's cheapest request, on a connection that it keeps open.
const std::string kReady = FormRequest("velunderOnline/readyOnline", "uid=0&version=20230831", kKeepAlive);

TEST_P(SlowClientTest, IdleKeptAliveConnectionsHoldNoThreadAndTakeNoShareOfTheirAddress) {
    // More players than threads, each address of the crowd within its share, and a household behind one address of
    // more than its share. Each connects as he makes his first request; a connection counts for its address from its
    // accept to the end of its first reply.
    constexpr int kCrowd = 160, kCrowdAddresses = 16, kHousehold = 40, kRounds = 3;
    std::vector<std::unique_ptr<RawConnection>> players;
    const auto began = Steady::now();
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kCrowd + kHousehold; ++i) {
            // A server that makes each wait would keep the test going for many minutes.
            ASSERT_LT(Steady::now() - began, 30s) << "player " << i << ", round " << round;
            if (round == 0) {
                const std::string from =
                    i < kCrowd ? fmt::format("127.0.0.{}", 10 + i % kCrowdAddresses) : std::string("127.0.0.3");
                players.push_back(std::make_unique<RawConnection>(from.c_str(), Port()));
            }
            const auto sent = Steady::now();
            players[i]->Send(kReady);
            EXPECT_THAT(players[i]->ReadReply(2s), ::testing::HasSubstr("\"code\":200"))
                << "player " << i << ", round " << round;
            EXPECT_LT(Steady::now() - sent, 1s) << "player " << i << ", round " << round;
        }
    }
}

TEST_P(SlowClientTest, HeadsTricklingFromManyAddressesLeaveAnotherServedAndEndWithinTheirTimeOfTheAccept) {
    // Each address within its share, and together far more connections than threads.
    constexpr int kAddresses = 20, kEach = 15, kOrdinary = 20;
    std::vector<std::unique_ptr<RawConnection>> slow;
    std::vector<Steady::time_point> accepted;
    for (int i = 0; i < kAddresses * kEach; ++i) {
        const std::string from = fmt::format("127.0.0.{}", 10 + i % kAddresses);
        slow.push_back(std::make_unique<RawConnection>(from.c_str(), Port()));
        accepted.push_back(Steady::now());
        ASSERT_TRUE(slow.back()->Connected());
    }
    const std::string head = "POST /PellwickService/velunderOnline/readyOnline HTTP/1.1\r\nHost: x\r\n";
    std::jthread trickle([&](std::stop_token stop) {
        for (size_t at = 0; at < head.size() && !stop.stop_requested(); ++at) {
            for (auto& connection : slow) connection->Send(head.substr(at, 1));
            std::this_thread::sleep_for(1s);
        }
    });

    for (int i = 0; i < kOrdinary; ++i) {
        RawConnection player("127.0.0.2", Port());
        const auto sent = Steady::now();
        player.Send(kReady);
        EXPECT_THAT(player.ReadReply(2s), ::testing::HasSubstr("\"code\":200")) << "request " << i;
        EXPECT_LT(Steady::now() - sent, 1s) << "request " << i;
        std::this_thread::sleep_for(200ms);
    }

    const auto headTime = std::chrono::seconds(server::limits::kRequestHeadSeconds);
    for (size_t i = 0; i < slow.size(); ++i) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(accepted[i] + headTime + 1500ms - Steady::now());
        EXPECT_TRUE(slow[i]->Closed(left)) << "connection " << i;
    }
}

TEST_P(SlowClientTest, NearTheLimitOfOpenFilesTheConnectionsIdleLongestAreClosedFirst) {
    constexpr int kOpenFiles = 128, kPlayers = 150, kNewest = 10;
    server::testing::ServerProcess process(StorageArguments(), kOpenFiles);
    std::vector<std::unique_ptr<RawConnection>> players;
    for (int i = 0; i < kPlayers; ++i) {
        players.push_back(std::make_unique<RawConnection>("127.0.0.1", process.Port()));
        players.back()->Send(kReady);
        ASSERT_THAT(players.back()->ReadReply(2s), ::testing::HasSubstr("\"code\":200")) << "player " << i;
    }
    EXPECT_TRUE(players.front()->Closed(1s));
    for (int i = kPlayers - kNewest; i < kPlayers; ++i) {
        players[i]->Send(kReady);
        EXPECT_THAT(players[i]->ReadReply(2s), ::testing::HasSubstr("\"code\":200")) << "player " << i;
    }
}

TEST_P(SlowClientTest, NearTheLimitOfOpenFilesSilentConnectionsMakeRoomAndTheSpareDescriptorsStayFree) {
    constexpr int kOpenFiles = 128, kSilent = 200, kAddresses = 20;
    server::testing::ServerProcess process(StorageArguments(), kOpenFiles);
    const auto openFiles = [&] {
        const std::filesystem::path folder = fmt::format("/proc/{}/fd", process.Pid());
        return std::distance(std::filesystem::directory_iterator(folder), {});
    };
    // Connections that send nothing, within their addresses' shares; those past the spare descriptors are closed as
    // they come while the others are too new to be judged.
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < kSilent; ++i) {
        silent.push_back(
            std::make_unique<RawConnection>(fmt::format("127.0.0.{}", 10 + i % kAddresses).c_str(), process.Port()));
    }
    std::this_thread::sleep_for(1500ms);
    EXPECT_LE(openFiles(), kOpenFiles - 16);

    // Once they have shown that they send nothing, they make room for a player.
    RawConnection player("127.0.0.2", process.Port());
    player.Send(kReady);
    EXPECT_THAT(player.ReadReply(2s), ::testing::HasSubstr("\"code\":200"));
    EXPECT_LE(openFiles(), kOpenFiles - 16);
}

TEST_P(SlowClientTest, AServerThatStopsWhileConnectionsComeAndGoEndsCleanly) {
    constexpr int kRounds = 10, kChurners = 4;
    for (int round = 0; round < kRounds; ++round) {
        const int port = Port();
        std::atomic<bool> done = false;
        std::vector<std::jthread> churn;
        for (int i = 0; i < kChurners; ++i) {
            churn.emplace_back([&] {
                while (!done) RawConnection("127.0.0.1", port).Send("POST /");
            });
        }
        std::this_thread::sleep_for(50ms);
        const auto stopped = Steady::now();
        listener.reset();
        EXPECT_LT(Steady::now() - stopped, 4s) << "round " << round;
        done = true;
        churn.clear();
        Restart();
    }
}

}  // namespace
