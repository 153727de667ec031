#include <chrono>
#include <thread>

#include "engine/net/Link.h"
#include "server/ServerTest.h"
#include "server/testing/ServerProcess.h"

namespace {

using namespace std::chrono_literals;
using engine::net::Hello;
using engine::net::Link;
using engine::net::PeerId;
using Bytes = std::vector<std::uint8_t>;

constexpr std::int32_t kRelease = 20230831;

bool PumpUntil(Link& a, Link& b, const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        a.Pump();
        b.Pump();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

engine::net::RelayEnd EndOf(const nlohmann::json& reply) {
    engine::net::RelayEnd end{.host = reply["host"].get<std::string>(),
                              .port = static_cast<std::uint16_t>(reply["port"].get<int>())};
    const std::string secret = server::FromHex(reply["secret"].get<std::string>()).value();
    std::copy(secret.begin(), secret.end(), end.secret.begin());
    return end;
}

/// Numbered messages, some of them larger than a datagram, so that they must be split and joined again.
Bytes Message(int i) {
    Bytes bytes(i % 97 == 0 ? 9000 : 24 + i % 13, static_cast<std::uint8_t>(i * 7));
    for (int b = 0; b < 4; ++b) bytes[b] = static_cast<std::uint8_t>(i >> (8 * b));
    return bytes;
}

using RelayLinkTest = ServerTest;
INSTANTIATE_TEST_SUITE_P(Backends, RelayLinkTest, ::testing::Values(Backend::kSqlite),
                         [](const auto&) { return std::string("Sqlite"); });

TEST_P(RelayLinkTest, TwoGamesThroughABadRelayLoseNothingAndDoubleNothing) {
    std::vector<std::string> arguments = StorageArguments();
    arguments.insert(arguments.end(), {"--relay", "--relay-port", "0", "--relay-loss", "0.1", "--relay-duplicate",
                                       "0.05", "--relay-delay-min-ms", "50", "--relay-delay-max-ms", "150"});
    server::testing::ServerProcess process(arguments);
    server::testing::Client game(process.Url());
    const std::string token = RelayToken(game);
    const json allocation = game.Post("velunderRelay/allocate", {{"token", token}})["data"];
    const json joining = game.Post("velunderRelay/join",
                                   {{"token", token}, {"joinCode", allocation["joinCode"].get<std::string>()}})["data"];

    Link host, partner;
    std::vector<Bytes> hostHeard, partnerHeard;
    host.events.message = [&](PeerId, std::span<const std::uint8_t> bytes) {
        hostHeard.emplace_back(bytes.begin(), bytes.end());
    };
    partner.events.message = [&](PeerId, std::span<const std::uint8_t> bytes) {
        partnerHeard.emplace_back(bytes.begin(), bytes.end());
    };
    ASSERT_TRUE(host.StartHostThroughRelay(EndOf(allocation)));
    host.Expect(Hello{.helpCode = "4711", .release = kRelease});
    ASSERT_TRUE(PumpUntil(
        host, partner, [&] { return host.RelayBound(); }, 10s));
    ASSERT_TRUE(
        partner.StartClientThroughRelay(EndOf(joining), {.helpCode = "4711", .release = kRelease, .accountId = 7}));
    ASSERT_TRUE(PumpUntil(
        host, partner, [&] { return partner.IsConnected() && host.Partner(); }, 15s));
    EXPECT_EQ(host.PartnerHello().accountId, 7);

    // A partner's join queues thousands of messages in one frame.
    std::vector<Bytes> sent;
    for (int i = 0; i < 3000; ++i) sent.push_back(Message(i));
    for (const Bytes& message : sent) host.Send(message);
    for (int i = 0; i < 500; ++i) partner.Send(sent[i]);
    ASSERT_TRUE(PumpUntil(
        host, partner, [&] { return partnerHeard.size() >= sent.size() && hostHeard.size() >= 500; }, 60s))
        << partnerHeard.size() << " and " << hostHeard.size() << " arrived";
    EXPECT_TRUE(partnerHeard == sent);
    EXPECT_TRUE(std::equal(hostHeard.begin(), hostHeard.end(), sent.begin()));
    // Nothing more trickles in after.
    PumpUntil(
        host, partner, [] { return false; }, 1s);
    EXPECT_EQ(partnerHeard.size(), sent.size());
    EXPECT_EQ(hostHeard.size(), 500u);
    partner.Shutdown();
    host.Shutdown();
}

}  // namespace
