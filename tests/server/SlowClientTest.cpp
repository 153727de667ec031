#include <chrono>
#include <thread>

#include "server/Limits.h"
#include "server/ServerTest.h"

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

TEST_P(SlowClientTest, ABodyThatStopsComingIsGivenUpAfterItsReadDeadline) {
    RawConnection client("127.0.0.2", Port());
    // It says that a hundred bytes follow, and sends five.
    const std::string request = FormRequest("velunderOnline/readyOnline", std::string(100, 'x'));
    client.Send(request.substr(0, request.size() - 95));
    const auto sent = Steady::now();
    client.ReadAll(std::chrono::seconds(server::limits::kBodyReadSeconds + 3));
    EXPECT_LT(Steady::now() - sent, std::chrono::seconds(server::limits::kBodyReadSeconds) + 2s);
}

TEST_P(SlowClientTest, AKeptAliveConnectionGoesOnAfterABodyThatItsHandlerLeftUnread) {
    RawConnection game("127.0.0.1", Port());
    // The release notice reads nothing of what the game says of itself.
    std::string first = FormRequest("velunder/android", "country=English&version=V2.4.3");
    first.replace(first.find("Connection: close"), std::string_view("Connection: close").size(),
                  "Connection: keep-alive");
    game.Send(first + FormRequest("velunderOnline/readyOnline", "uid=0&version=20230831"));
    const std::string replies = game.ReadAll(3s);
    EXPECT_THAT(replies, ::testing::HasSubstr("20230831|"));
    EXPECT_THAT(replies, ::testing::HasSubstr("\"code\":200"));
}

}  // namespace
