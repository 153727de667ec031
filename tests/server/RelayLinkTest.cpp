#include <chrono>
#include <random>
#include <thread>

#include <enet/enet.h>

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

/// Stands between the host and the relay, so that the test may send from what the relay knows as the host's address.
/// Keeps the relay's own datagrams that the host sent through it: its binds.
class Proxy {
public:
    explicit Proxy(int relayPort) {
        socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
        ENetAddress own{};
        enet_address_set_host_ip(&own, "127.0.0.1");
        enet_socket_bind(socket, &own);
        enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
        enet_socket_get_address(socket, &own);
        port = own.port;
        enet_address_set_host_ip(&relay, "127.0.0.1");
        relay.port = static_cast<std::uint16_t>(relayPort);
    }
    ~Proxy() { enet_socket_destroy(socket); }
    Proxy(const Proxy&) = delete;

    void Pump() {
        std::uint8_t data[4096];
        ENetAddress from{};
        ENetBuffer buffer{.data = data, .dataLength = sizeof data};
        int size;
        while ((size = enet_socket_receive(socket, &from, &buffer, 1)) > 0) {
            const Bytes datagram(data, data + size);
            if (from.host == relay.host && from.port == relay.port) {
                if (!IsRelays(datagram)) ++carried;
                if (game) Send(*game, datagram);
                continue;
            }
            game = from;
            if (IsRelays(datagram)) binds.push_back(datagram);
            Send(relay, datagram);
        }
    }
    /// To the relay, as the host.
    void Forge(const Bytes& datagram) { Send(relay, datagram); }

    /// The relay's datagrams begin with its magic; the transport's never do.
    static bool IsRelays(const Bytes& datagram) {
        return datagram.size() >= 2 && datagram[0] == 'V' && datagram[1] == 'R';
    }

    std::uint16_t port = 0;
    std::vector<Bytes> binds;
    /// The other end's datagrams that the relay sent here.
    int carried = 0;

private:
    void Send(const ENetAddress& to, const Bytes& bytes) {
        ENetBuffer buffer{.data = const_cast<std::uint8_t*>(bytes.data()), .dataLength = bytes.size()};
        enet_socket_send(socket, &to, &buffer, 1);
    }

    ENetSocket socket;
    ENetAddress relay{};
    std::optional<ENetAddress> game;
};

/// A host and a partner through the relay of a server in this process, the host behind a proxy; each records what
/// it hears and whether it lost the other.
class RelayPairTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        settings.relay = true;
        Restart();
        // Only an account that has opened online play is given a relay token.
        const Player player = Register("relay-pair");
        Ok("velunderOnline/createOnlineStatus", As(player, {{"phoneId", player.phoneId}, {"gameUserId", "g"}}));
        const std::string token = Ok("velunderRelay/signIn", As(player, {})).get<std::string>();
        const json allocation = Ok("velunderRelay/allocate", {{"token", token}});
        const json joining = Ok("velunderRelay/join", {{"token", token}, {"joinCode", allocation["joinCode"]}});
        proxy = std::make_unique<Proxy>(relay->Port());

        host.events.message = [&](PeerId, std::span<const std::uint8_t> bytes) {
            hostHeard.emplace_back(bytes.begin(), bytes.end());
        };
        partner.events.message = [&](PeerId, std::span<const std::uint8_t> bytes) {
            partnerHeard.emplace_back(bytes.begin(), bytes.end());
        };
        host.events.lost = [&](PeerId, engine::net::Ending) { ++losses; };
        partner.events.lost = [&](PeerId, engine::net::Ending) { ++losses; };
        engine::net::RelayEnd hostEnd = EndOf(allocation);
        hostEnd.port = proxy->port;
        ASSERT_TRUE(host.StartHostThroughRelay(hostEnd));
        host.Expect(Hello{.helpCode = "4711", .release = kRelease});
        ASSERT_TRUE(Pump([&] { return host.RelayBound(); }, 10s));
        ASSERT_TRUE(partner.StartClientThroughRelay(EndOf(joining), {.helpCode = "4711", .release = kRelease}));
        ASSERT_TRUE(Pump([&] { return partner.IsConnected() && host.Partner(); }, 15s));
    }
    void TearDown() override {
        partner.Shutdown();
        host.Shutdown();
        ServerTest::TearDown();
    }

    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit,
              const std::function<void()>& also = {}) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            host.Pump();
            partner.Pump();
            proxy->Pump();
            if (also) also();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    std::unique_ptr<Proxy> proxy;
    Link host, partner;
    std::vector<Bytes> hostHeard, partnerHeard;
    int losses = 0;
};
RUN_ON_BOTH_BACKENDS(RelayPairTest);

/// What a stranger sends to a game through the relay in the host's name: datagrams of the transport's own form that
/// end the connection, deliver a packet, acknowledge what was never heard or carry a message out of turn, under each
/// session number, and plain garbage.
Bytes Forged(std::mt19937& random, int kind) {
    const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
    // The partner's one peer, a random session number, and the time that it was sent.
    const std::uint8_t session = static_cast<std::uint8_t>((random() % 4) << 4);
    Bytes datagram{static_cast<std::uint8_t>(0x80 | session), 0x00, byte(), byte()};
    switch (kind) {
        case 0: datagram.insert(datagram.end(), {4, 0xFF, 0, 0, 0, 0, 0, 1}); break;
        case 1: datagram.insert(datagram.end(), {0x86, 0, byte(), byte(), 0, 8, 'D', 1, 2, 3, 4, 5, 6, 7}); break;
        case 2:
            datagram.insert(datagram.end(), {1, 0, byte(), byte(), byte(), byte(), datagram[2], datagram[3]});
            break;
        case 3: datagram.insert(datagram.end(), {7, 0, byte(), byte(), byte(), byte(), 0, 4, 'D', 9, 9, 9}); break;
        default:
            datagram.resize(1 + random() % 300);
            for (auto& each : datagram) each = byte();
    }
    return datagram;
}

Bytes Numbered(int i) {
    return Bytes{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 42};
}

TEST_P(RelayPairTest, AFloodOfForgedDatagramsInTheHostsNameBreaksNothing) {
    std::mt19937 random(17);
    std::vector<Bytes> fromHost, fromPartner;
    int forged = 0;
    const auto end = std::chrono::steady_clock::now() + 10s;
    for (int tick = 0; std::chrono::steady_clock::now() < end; ++tick) {
        for (int i = 0; i < 5; ++i) proxy->Forge(Forged(random, forged++ % 5));
        // Both players report every few frames, as two games do.
        if (tick % 20 == 0) {
            fromHost.push_back(Numbered(tick));
            host.Send(fromHost.back());
            fromPartner.push_back(Numbered(tick + 1));
            partner.Send(fromPartner.back());
        }
        host.Pump();
        partner.Pump();
        proxy->Pump();
        std::this_thread::sleep_for(1ms);
        ASSERT_EQ(losses, 0) << "after " << forged << " forged datagrams";
    }
    ASSERT_TRUE(
        Pump([&] { return partnerHeard.size() >= fromHost.size() && hostHeard.size() >= fromPartner.size(); }, 10s))
        << partnerHeard.size() << " of " << fromHost.size() << " and " << hostHeard.size() << " of "
        << fromPartner.size();
    EXPECT_TRUE(partnerHeard == fromHost);
    EXPECT_TRUE(hostHeard == fromPartner);
    EXPECT_EQ(losses, 0);
    EXPECT_TRUE(partner.IsConnected() && host.Partner());
    EXPECT_GT(partner.Rejected(), static_cast<std::uint64_t>(forged / 2)) << "each is dropped and counted";
}

TEST_P(RelayPairTest, ABindReplayedFromAnotherAddressMovesNothing) {
    ASSERT_FALSE(proxy->binds.empty());
    // A stranger who saw the host's binds go by sends them again, from an address of his own.
    Proxy stranger(relay->Port());
    for (const Bytes& bind : proxy->binds) stranger.Forge(bind);

    std::vector<Bytes> sent;
    for (int i = 0; i < 40; ++i) {
        sent.push_back(Numbered(i));
        partner.Send(sent.back());
        Pump([] { return false; }, 50ms, [&] { stranger.Pump(); });
    }
    ASSERT_TRUE(Pump([&] { return hostHeard.size() >= sent.size(); }, 5s, [&] { stranger.Pump(); }));
    EXPECT_TRUE(hostHeard == sent);
    EXPECT_EQ(stranger.carried, 0) << "the relay sent the partner's datagrams to the stranger";
    EXPECT_EQ(losses, 0);
}

}  // namespace
