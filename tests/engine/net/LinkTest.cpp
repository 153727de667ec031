/*
 * Runs Link over real loopback sockets, with the host, its clients and the relay all driven from
 * the test's own thread, so a link makes progress when a test pumps it. The fixture starts a host
 * before each test and records its events in vectors; a test then acts on the links and waits with
 * PumpUntil for a condition on those vectors or on a link's state. Relay tests start the host
 * again through a TinyRelay, which takes its turn in each round through the global hook
 * `alongside`. Waits are measured on the steady clock, while Later moves ENet's clock to skip long
 * hold-backs.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include <enet/enet.h>
#include <gtest/gtest.h>

#include "engine/net/Link.h"

namespace engine::net {
namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

// Both sides have to name the same release: the refusal test sends this value plus one and expects
// WrongRelease.
constexpr std::int32_t kRelease = 20260101;
// The account id differs from the 9 that Join sends by default, so a test can tell whose hello has
// arrived at which side.
const Hello kHostHello{.helpCode = "4711", .release = kRelease, .accountId = 5};

/// Something else to run between pumps, such as a relay.
std::function<void()> alongside;

/// Moves the transport's clock, by which the link keeps its guesses, on by that much. Only between connections: the
/// transport's own waits would count it too.
void Later(std::chrono::milliseconds span) {
    // ENet counts in 32-bit milliseconds, hence the narrowing; its clock runs on from the new
    // value.
    enet_time_set(enet_time_get() + static_cast<enet_uint32>(span.count()));
}

/// Pumps the links it is given until a condition holds or a few seconds of real time pass.
bool PumpUntil(std::initializer_list<Link*> links, const std::function<bool()>& done,
               std::chrono::milliseconds limit = 5s) {
    // Taken from the steady clock, which Later does not touch, so a moved transport clock cannot
    // shorten the limit.
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the first pump, so one that already holds returns true
    // without any traffic. Several tests pass a condition that is never true, just to pump for a
    // fixed span, and ignore the false that comes back.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        for (Link* link : links) link->Pump();
        // Comes after the links in each round, so the relay can pick up what they have just sent.
        if (alongside) alongside();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// A relay of one allocation on loopback, as small as the link needs: it binds each end that signs its challenge and
/// then forwards between the two, losing, doubling and holding back datagrams as told.
class TinyRelay {
public:
    TinyRelay() {
        socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        // The address still has port 0, so the system picks a free port; enet_socket_get_address
        // reads it back below, for both ends to be told.
        enet_socket_bind(socket, &address);
        // Without this the receive loop in Pump would block once no datagram is waiting, and the
        // single thread with it.
        enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
        enet_socket_get_address(socket, &address);
        port = address.port;
        // Two different fixed secrets give two different public keys, by which Pump tells the
        // host's proof from the joiner's.
        hostEnd.secret.fill(1);
        joinEnd.secret.fill(2);
        hostEnd.host = joinEnd.host = "127.0.0.1";
        hostEnd.port = joinEnd.port = port;
    }
    ~TinyRelay() { enet_socket_destroy(socket); }

    // Empties the socket first and then sends the held datagrams that are due. An ask is answered
    // with a challenge, a valid proof binds its sender's address to an end, and anything else is
    // forwarded if both ends are bound and it came from one of them.
    void Pump() {
        std::uint8_t data[4096];
        ENetAddress from{};
        ENetBuffer buffer{.data = data, .dataLength = sizeof data};
        int size;
        // Zero means that nothing is waiting and a negative value an error; either ends the loop
        // until the next Pump.
        while ((size = enet_socket_receive(socket, &from, &buffer, 1)) > 0) {
            const std::span<const std::uint8_t> datagram(data, static_cast<std::size_t>(size));
            if (relay::ReadAsk(datagram)) {
                // The challenge can be computed again from the address, so nothing is stored for a
                // sender that has asked but not yet proved itself.
                const auto challenge = relay::Challenge(NonceFor(from));
                Send(from, Bytes(challenge.begin(), challenge.end()));
                continue;
            }
            if (const std::optional<relay::Claim> claim = relay::ReadProof(datagram)) {
                // 0 is the host, 1 the joiner and -1 a key this relay does not know. `1 - end`
                // then names the opposite end.
                const int end = claim->key == relay::PublicKeyOf(hostEnd.secret)   ? 0
                                : claim->key == relay::PublicKeyOf(joinEnd.secret) ? 1
                                                                                   : -1;
                // A proof counts if its key is known, its nonce is the one for the address it came
                // from, and its signature holds. Otherwise it is dropped without an answer.
                if (end < 0 || claim->nonce != NonceFor(from) || !relay::IsSigned(datagram)) continue;
                // A later proof from another address replaces the earlier binding, so an end may
                // come back from a new port.
                ends[end] = from;
                // The first end to bind hears kWaiting and the second kPaired. The first is not
                // told when the second arrives; it hears kPaired if it proves itself again.
                const auto bound = relay::Bound(ends[1 - end] ? relay::kPaired : relay::kWaiting);
                Send(from, Bytes(bound.begin(), bound.end()));
                continue;
            }
            for (int end = 0; end < 2; ++end) {
                if (!ends[end] || !ends[1 - end] || !Same(*ends[end], from)) continue;
                // Counts forwarded traffic alone: asks and proofs were dealt with above and do not
                // use it up.
                if (end == 0 && dropFromHost > 0) {
                    --dropFromHost;
                    continue;
                }
                // The default is the clock's epoch, which is past, so nothing is lost here until a
                // test sets a time.
                if (end == 1 && std::chrono::steady_clock::now() < loseFromJoinerUntil) continue;
                Forward(*ends[1 - end], datagram);
            }
        }
        const auto now = std::chrono::steady_clock::now();
        // Forward keeps the queue sorted by due time, so the first entry that is not yet due ends
        // the loop.
        while (!held.empty() && held.front().due <= now) {
            Send(held.front().to, held.front().bytes);
            held.pop_front();
        }
    }

    std::uint16_t port = 0;
    RelayEnd hostEnd, joinEnd;
    // Chances from 0 to 1, drawn anew for each forwarded datagram: a loss of 0.1 drops about one
    // in ten. Loss is drawn first, so a lost datagram is not doubled.
    double loss = 0, doubling = 0;
    // The longest wait of a copy. The shortest is half of it, so 150 ms holds each copy for 75 to
    // 150 ms.
    std::chrono::milliseconds delay{0};
    /// So many of the host's next datagrams are lost, whatever the chances.
    int dropFromHost = 0;
    /// Until then, every datagram of the joining end is lost.
    std::chrono::steady_clock::time_point loseFromJoinerUntil{};

private:
    // Owns its bytes, because the buffer they were received into is overwritten by the next
    // datagram.
    struct Held {
        std::chrono::steady_clock::time_point due;
        ENetAddress to;
        Bytes bytes;
    };

    static bool Same(const ENetAddress& a, const ENetAddress& b) { return a.host == b.host && a.port == b.port; }

    /// The challenge of an address: a hash of it.
    static relay::Nonce NonceFor(const ENetAddress& address) {
        // The port takes the low 16 bits and the host the bits above, so two ports on one host
        // give different keys. Hashing this integer instead of the struct keeps padding bytes out
        // of the input.
        const std::uint64_t key = (std::uint64_t{address.host} << 16) | address.port;
        relay::Nonce nonce;
        crypto_generichash(nonce.data(), nonce.size(), reinterpret_cast<const unsigned char*>(&key), sizeof key,
                           nullptr, 0);
        return nonce;
    }

    // Queues even when there is no delay. Pump sends what is due after its receive loop, so an
    // undelayed datagram still leaves within the same Pump.
    void Forward(const ENetAddress& to, std::span<const std::uint8_t> datagram) {
        std::uniform_real_distribution<double> chance(0, 1);
        if (chance(random) < loss) return;
        const int copies = chance(random) < doubling ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            // Held for a random part of the delay, so that some overtake others.
            const auto wait = std::chrono::milliseconds(
                delay.count() ? std::uniform_int_distribution<long>(delay.count() / 2, delay.count())(random) : 0);
            // Each copy has drawn its own wait, so the two copies of a doubled datagram may arrive
            // apart, with others between them.
            held.push_back({std::chrono::steady_clock::now() + wait, to, Bytes(datagram.begin(), datagram.end())});
        }
        // The sort is stable, so datagrams due at the same instant leave in the order they came.
        std::ranges::stable_sort(held, {}, &Held::due);
    }

    void Send(const ENetAddress& to, const Bytes& bytes) {
        // ENetBuffer has one non-const pointer for both directions; sending does not write through
        // it, so the cast leaves the bytes unchanged.
        ENetBuffer buffer{.data = const_cast<std::uint8_t*>(bytes.data()), .dataLength = bytes.size()};
        enet_socket_send(socket, &to, &buffer, 1);
    }

    ENetSocket socket;
    // The addresses of the host at 0 and the joiner at 1, each empty until that end has proved
    // itself.
    std::optional<ENetAddress> ends[2];
    std::deque<Held> held;
    // The fixed seed repeats the same sequence of draws in each run, though which datagram meets
    // which draw still depends on timing.
    std::mt19937 random{7};
};

/// A host on loopback that records what it hears, and clients to join it.
struct LinkTest : testing::Test {
    void SetUp() override {
        // Port 0 lets the system choose, so the tests ask host.Port() for the number.
        ASSERT_TRUE(host.StartHost("127.0.0.1", 0));
        // Until a hello is expected the host refuses everyone, as the end of the refusal test
        // shows with nullopt.
        host.Expect(kHostHello);
        host.events.admitted = [this](PeerId id, const Hello& hello) { admitted.emplace_back(id, hello); };
        host.events.message = [this](PeerId id, std::span<const std::uint8_t> bytes) {
            heard.emplace_back(id, Bytes(bytes.begin(), bytes.end()));
        };
        host.events.lost = [this](PeerId id, Ending why) { lost.emplace_back(id, why); };
    }

    // Waits until the client is connected or has stopped by itself, as it does when refused, so a
    // refusal returns false without using up the five seconds. A host that stays silent costs the
    // whole limit and leaves the client running.
    bool Join(Link& client, Hello hello = {.helpCode = "4711", .release = kRelease, .accountId = 9}) {
        return client.StartClient("127.0.0.1", host.Port(), std::move(hello)) &&
               PumpUntil({&host, &client}, [&] { return client.IsConnected() || !client.IsRunning(); }) &&
               client.IsConnected();
    }

    /// Starts the host again through the relay, and joins the client to it there.
    bool JoinThroughRelay(TinyRelay& relay, Link& client) {
        // SetUp has already started this host directly, so it is stopped before it starts anew
        // through the relay.
        host.Shutdown();
        // Set before the host starts, so that its ask is answered as soon as PumpUntil runs. The
        // hook holds a reference, so the relay has to outlive it.
        alongside = [&relay] { relay.Pump(); };
        if (!host.StartHostThroughRelay(relay.hostEnd)) return false;
        host.Expect(kHostHello);
        // The joiner starts once the host is bound, so its proof is answered with kPaired and its
        // traffic has somewhere to go. The longer limit leaves room for the relay's delays and
        // losses.
        return PumpUntil({&host}, [&] { return host.RelayBound(); }) &&
               client.StartClientThroughRelay(relay.joinEnd, {.helpCode = "4711", .release = kRelease}) &&
               PumpUntil(
                   {&host, &client}, [&] { return client.IsConnected(); }, 10s);
    }

    // Refused means the client was told so. Silent stands for the rest: no answer in time, an
    // ending of another kind, or a client that could not start.
    enum class Answer { Admitted, Refused, Silent };
    /// One join with that code, as a stranger's program makes it: how the host answered within a moment.
    Answer Guess(Link& client, int code, std::chrono::milliseconds patience = 500ms) {
        char text[8];
        // Pads with zeros to four digits, so 7 is sent as "0007".
        std::snprintf(text, sizeof text, "%04d", code);
        if (!client.StartClient("127.0.0.1", host.Port(), {.helpCode = text, .release = kRelease}))
            return Answer::Silent;
        // The result is not needed, as the client's state afterwards tells the answers apart.
        PumpUntil(
            {&host, &client}, [&] { return client.IsConnected() || !client.IsRunning(); }, patience);
        if (client.IsConnected()) return Answer::Admitted;
        if (!client.IsRunning()) return client.LastEnding() == Ending::Refused ? Answer::Refused : Answer::Silent;
        // Still trying, so it is stopped here to let the caller start the same Link again with the
        // next code.
        client.Shutdown();
        return Answer::Silent;
    }

    Link host;
    std::vector<std::pair<PeerId, Hello>> admitted;
    std::vector<std::pair<PeerId, Bytes>> heard;
    std::vector<std::pair<PeerId, Ending>> lost;
};

TEST_F(LinkTest, AdmitsTheMatchingPartnerAndCarriesMessagesBothWays) {
    EXPECT_TRUE(host.IsConnected()) << "a started host counts as connected";
    Link client;
    Bytes toClient;
    client.events.message = [&](PeerId from, std::span<const std::uint8_t> bytes) {
        EXPECT_EQ(from, kHostPeer);
        toClient.insert(toClient.end(), bytes.begin(), bytes.end());
    };
    ASSERT_TRUE(Join(client));
    ASSERT_EQ(admitted.size(), 1u);
    EXPECT_EQ(admitted[0].second.accountId, 9);
    EXPECT_EQ(host.Partner(), admitted[0].first);
    // On the client's side kHostPeer names the host as the sender, so the partner needs an id of
    // its own.
    EXPECT_NE(admitted[0].first, kHostPeer);
    EXPECT_EQ(client.PartnerHello().accountId, 5);

    client.Send(Bytes{1, 2, 3});
    // An empty message has to arrive as a message too, which is why the wait below counts two on
    // the host.
    client.Send(Bytes{});
    host.Send(Bytes{7});
    ASSERT_TRUE(PumpUntil({&host, &client}, [&] { return heard.size() == 2 && !toClient.empty(); }));
    EXPECT_EQ(heard[0].second, (Bytes{1, 2, 3}));
    EXPECT_EQ(heard[1].second, Bytes{});
    EXPECT_EQ(heard[0].first, admitted[0].first) << "the true sender comes with each message";
    EXPECT_EQ(toClient, Bytes{7});
}

TEST_F(LinkTest, ASnapshotOfThousandsOfMessagesInOneFrameArrivesWholeAndInOrder) {
    Link client;
    std::vector<Bytes> received;
    client.events.message = [&](PeerId, std::span<const std::uint8_t> bytes) {
        received.emplace_back(bytes.begin(), bytes.end());
    };
    ASSERT_TRUE(Join(client));
    std::vector<Bytes> sent;
    // Nothing is pumped inside this loop: all 6000 messages, twelve of them 200,000 bytes long,
    // are handed over before the client is pumped again.
    for (int i = 0; i < 6000; ++i) {
        // Mostly small, now and then one far larger than a datagram.
        Bytes message(i % 500 == 0 ? 200'000 : 20 + i % 300);
        // The content depends on both index and position, modulo 256, so mixed-up or shifted bytes
        // show. Message 1 starts 31, 32, 33 and message 2 starts 62, 63, 64.
        for (std::size_t b = 0; b < message.size(); ++b) message[b] = static_cast<std::uint8_t>(i * 31 + b);
        host.Send(message);
        sent.push_back(std::move(message));
    }
    ASSERT_TRUE(PumpUntil(
        {&host, &client}, [&] { return received.size() >= sent.size(); }, 20s));
    EXPECT_TRUE(received == sent);
    // What the wire carried counts every byte of them, with the transport's own on top, and is kept past the end.
    std::uint64_t bytes = 0;
    for (const Bytes& message : sent) bytes += message.size();
    EXPECT_GE(host.Carried().sent, bytes);
    EXPECT_GE(client.Carried().received, bytes);
    // A quarter on top is the most allowed for headers, sealing and whatever was sent again.
    EXPECT_LT(client.Carried().received, bytes + bytes / 4);
    const std::uint64_t heard = client.Carried().received;
    client.Shutdown();
    EXPECT_GE(client.Carried().received, heard);
}

TEST_F(LinkTest, RefusesStrangersWithoutDisturbingTheHost) {
    Link partner;
    ASSERT_TRUE(Join(partner));
    struct Case {
        const char* name;
        Hello hello;
        Ending ending;
    };
    // The order matters: the first case needs the partner in his place, and the later ones need
    // him gone, so that a full host cannot be the reason for their refusal.
    const Case cases[] = {
        {"second partner", {.helpCode = "4711", .release = kRelease}, Ending::Full},
        {"wrong code", {.helpCode = "4712", .release = kRelease}, Ending::Refused},
        {"other release", {.helpCode = "4711", .release = kRelease + 1}, Ending::WrongRelease},
    };
    for (const Case& c : cases) {
        if (c.ending != Ending::Full) {
            // In the third case the partner has already left; the host has no partner then, so the
            // wait ends at once.
            partner.Shutdown();
            ASSERT_TRUE(PumpUntil({&host}, [&] { return !host.Partner(); }));
        }
        Link stranger;
        EXPECT_FALSE(Join(stranger, c.hello)) << c.name;
        EXPECT_EQ(stranger.LastEnding(), c.ending) << c.name;
        EXPECT_FALSE(stranger.IsRunning()) << c.name;
        EXPECT_TRUE(host.IsListening()) << c.name;
    }
    EXPECT_EQ(admitted.size(), 1u);

    // Withdraws the expected hello while the host goes on listening, so even the right code and
    // release have to fail below.
    host.Expect(std::nullopt);
    Link early;
    EXPECT_FALSE(Join(early));
    EXPECT_EQ(early.LastEnding(), Ending::Refused) << "nobody is admitted before the game is registered";
}

TEST_F(LinkTest, AStrangerGuessingTheCodeIsShutOutWithinAFewTriesAndTheFriendStillJoins) {
    // Codes from 4700 on, so that the true one, 4711, comes up among them.
    Link stranger;
    stranger.localAddress = "127.0.0.2";
    int shutOutAt = -1;
    for (int code = 4700; code < 4720 && shutOutAt < 0; ++code) {
        // If three wrong codes are allowed per address, 4700 to 4702 are refused and 4703 meets
        // silence, which sets shutOutAt to 3. The shut-out has to come before 4711, or the true
        // code would be admitted.
        const Answer answer = Guess(stranger, code);
        ASSERT_NE(answer, Answer::Admitted) << code;
        if (answer == Answer::Silent) shutOutAt = code - 4700;
    }
    ASSERT_GE(shutOutAt, 0) << "twenty wrong codes and still answered";
    EXPECT_EQ(shutOutAt, Link::kWrongCodesPerAddress) << "each wrong code before it was refused";
    // The rest of his 200, twenty at a time, the true code among them: none is answered.
    for (int first = 4700 + shutOutAt; first < 4900; first += 20) {
        // Silence cannot be waited for by a condition, so twenty tries share one wait of 300 ms.
        // From 4703 on that makes ten batches and about three seconds, where 197 single guesses of
        // 500 ms would take over a minute and a half.
        std::vector<std::unique_ptr<Link>> tries;
        for (int code = first; code < std::min(first + 20, 4900); ++code) {
            tries.push_back(std::make_unique<Link>());
            tries.back()->localAddress = "127.0.0.2";
            char text[8];
            std::snprintf(text, sizeof text, "%04d", code);
            ASSERT_TRUE(tries.back()->StartClient("127.0.0.1", host.Port(), {.helpCode = text, .release = kRelease}));
        }
        PumpUntil(
            {&host}, [&] { return false; }, 300ms);
        for (auto& each : tries) {
            // The host alone ran during the wait, so each try is pumped once to take in an answer,
            // if there is one. Still running and not connected then means neither refused nor
            // admitted.
            each->Pump();
            EXPECT_TRUE(each->IsRunning() && !each->IsConnected()) << "a try from the shut-out address was answered";
            each->Shutdown();
        }
    }
    EXPECT_TRUE(admitted.empty());
    EXPECT_FALSE(host.HeldBack()) << "one address alone does not hold the game back";

    // Leaves localAddress alone, so this join does not come from the address that was shut out.
    Link friendly;
    EXPECT_TRUE(Join(friendly));
}

TEST_F(LinkTest, AStrangersBurstFromFourAddressesHoldsTheFriendBackForAMinuteAtMost) {
    // Three wrong codes from each of three addresses and one from a fourth: about forty datagrams in under a second.
    int tried = 0;
    for (int address = 2; tried < Link::kWrongCodesToHoldBack; ++address) {
        Link stranger;
        stranger.localAddress = "127.0.0." + std::to_string(address);
        for (int each = 0; each < Link::kWrongCodesPerAddress && tried < Link::kWrongCodesToHoldBack; ++each) {
            // The codes run up from 1000 and do not reach the true one. Each has to be refused
            // openly, including the last, which brings the hold-back about.
            EXPECT_EQ(Guess(stranger, 1000 + tried++), Answer::Refused) << tried;
        }
    }
    EXPECT_TRUE(host.HeldBack());

    Later(30s);
    Link friendly;
    EXPECT_FALSE(Join(friendly)) << "the true code, half a minute into the hold-back";
    EXPECT_EQ(friendly.LastEnding(), Ending::Refused) << "she is told at once, not left to time out";

    // The friend's refused try at 30 s must not start the hold-back anew: counted from there, 35 s
    // would still lie within the minute.
    Later(35s);
    EXPECT_FALSE(host.HeldBack());
    EXPECT_TRUE(Join(friendly)) << "65 s after the stranger's burst, with nothing done on the host";
    EXPECT_EQ(admitted.size(), 1u);
}

TEST_F(LinkTest, TenThousandCodesFromSixtyAddressesOverFiveMinutesAdmitNobody) {
    constexpr int kCodes = 10000, kAtOnce = 4;
    // 300,000 ms for 10,000 codes is 30 ms a code, so each batch of four falls due 120 ms after
    // the one before.
    constexpr std::uint32_t kAttackMs = 5 * 60 * 1000;
    std::vector<std::string> addresses;
    for (int address = 10; address < 70; ++address) addresses.push_back("127.0.0." + std::to_string(address));
    // Every code from 0000 on, the true one among them, a few at once and spread evenly over the five minutes; an
    // address that is no longer answered is given up, as its owner would.
    const std::uint32_t began = enet_time_get();
    std::size_t next = 0;
    int refused = 0;
    for (int first = 0; first < kCodes; first += kAtOnce) {
        // The product grows to 2,998,800,000, beyond a signed 32-bit integer, so it is taken in 64
        // bits. Code 100, for example, is due 3000 ms after the start.
        const std::uint32_t due = began + static_cast<std::uint32_t>(std::uint64_t{kAttackMs} * first / kCodes);
        // The clock is moved forward and not back: a batch that is already late simply runs late.
        // The tries of the batch before have ended by now.
        if (enet_time_get() < due) enet_time_set(due);
        std::vector<std::unique_ptr<Link>> tries;
        for (int code = first; code < first + kAtOnce; ++code) {
            auto& stranger = *tries.emplace_back(std::make_unique<Link>());
            // Goes round the addresses that are left. The check at the end of the loop keeps at
            // least four, so the remainder is defined and the four tries of a batch come from four
            // different addresses.
            stranger.localAddress = addresses[next++ % addresses.size()];
            char text[8];
            std::snprintf(text, sizeof text, "%04d", code);
            ASSERT_TRUE(stranger.StartClient("127.0.0.1", host.Port(), {.helpCode = text, .release = kRelease}));
        }
        const auto answered = [&] {
            return std::ranges::all_of(tries,
                                       [](const auto& each) { return !each->IsRunning() || each->IsConnected(); });
        };
        // PumpUntil takes a list fixed in the source, which a vector of links cannot supply, hence
        // a loop of its own. It ends early once each try was answered; a single silent one costs
        // the full 500 ms.
        for (const auto end = std::chrono::steady_clock::now() + 500ms;
             !answered() && std::chrono::steady_clock::now() < end;) {
            host.Pump();
            for (auto& each : tries) each->Pump();
            std::this_thread::sleep_for(1ms);
        }
        for (auto& each : tries) {
            ASSERT_FALSE(each->IsConnected()) << "a stranger was admitted at " << first;
            if (!each->IsRunning()) {
                EXPECT_EQ(each->LastEnding(), Ending::Refused);
                ++refused;
                continue;
            }
            // Silence is read as a shut-out. Dropping the address sends later codes from those
            // still answered, so that they are refused rather than unheard.
            std::erase(addresses, each->localAddress);
            each->Shutdown();
        }
        ASSERT_GE(addresses.size(), std::size_t{kAtOnce}) << "every address was shut out for the codes compared";
    }
    EXPECT_TRUE(admitted.empty());
    // Without this, admitting nobody could simply mean that the host had stopped answering.
    EXPECT_GT(refused, kCodes * 9 / 10) << "the stranger was refused, and told so";
    // Ten a minute: what the hold-backs let through in the five minutes, and the ten that began them.
    EXPECT_LE(host.WrongCodes(), 60u);

    // Moves past a hold-back that the last guesses may have left running, which would refuse the
    // friend as well.
    Later(std::chrono::milliseconds(Link::kHoldBackMs));
    Link friendly;
    EXPECT_TRUE(Join(friendly)) << "the game still takes the friend";
}

TEST_F(LinkTest, DropsMalformedFramesAndStillAdmitsThePartner) {
    // A raw transport peer, as a hostile program would speak it.
    ENetHost* raw = enet_host_create(nullptr, 1, 1, 0, 0);
    ASSERT_NE(raw, nullptr);
    // Until the keys are there, a datagram's tag is the transport's own checksum.
    raw->checksum = enet_crc32;
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = host.Port();
    // Connects with this greeting, sends the packets and tells whether the host broke the
    // connection off; false means it still stood after PumpUntil's limit.
    const auto dropped = [&](enet_uint32 greeting, const std::vector<Bytes>& packets) {
        ENetPeer* peer = enet_host_connect(raw, &address, 1, greeting);
        bool gone = false;
        PumpUntil({&host}, [&] {
            ENetEvent event;
            // The raw host is no Link, so PumpUntil cannot pump it; the condition services it once
            // a round instead.
            while (enet_host_service(raw, &event, 0) > 0) {
                // ENet does not send on a peer that is not yet connected, so the packets wait for
                // this event.
                if (event.type == ENET_EVENT_TYPE_CONNECT)
                    for (const Bytes& packet : packets)
                        enet_peer_send(peer, 0,
                                       enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
                // ENet hands a received packet over to the caller, who has to destroy it.
                if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
                // ENet reports a failed attempt to connect with the same event, so a greeting
                // turned away counts as dropped too.
                if (event.type == ENET_EVENT_TYPE_DISCONNECT) gone = true;
            }
            return gone;
        });
        return gone;
    };
    const Bytes key = [] {
        Bytes packet(33, 0x42);
        packet[0] = 'K';
        return packet;
    }();
    // Goes between the key and the sealed packet, which sets that case apart from the one sealed
    // before any key.
    const Bytes streamStart = [] {
        Bytes packet(25, 0x17);
        packet[0] = 'S';
        return packet;
    }();
    struct Case {
        const char* name;
        enet_uint32 greeting;
        std::vector<Bytes> packets;
    };
    const Case cases[] = {
        {"another protocol", Link::kProtocol + 1, {}},
        {"empty packet", Link::kProtocol, {Bytes{}}},
        {"unknown kind", Link::kProtocol, {Bytes{'Z', 1, 2, 3}}},
        {"short key", Link::kProtocol, {Bytes{'K', 1, 2, 3}}},
        {"sealed before any key", Link::kProtocol, {Bytes(64, 'D')}},
        {"sealed that does not decrypt", Link::kProtocol, {key, streamStart, Bytes(64, 'D')}},
        {"a second key", Link::kProtocol, {key, key}},
    };
    // The raw host has a single peer slot, which ENet frees when the connection ends, so the cases
    // have to run one after another.
    for (const Case& c : cases) EXPECT_TRUE(dropped(c.greeting, c.packets)) << c.name;
    enet_host_destroy(raw);
    // None of these peers was admitted, so dropping them must not be reported as a lost partner.
    EXPECT_TRUE(lost.empty());

    Link partner;
    EXPECT_TRUE(Join(partner));
}

TEST_F(LinkTest, ShuttingDownTellsThePeerAndTheHostCanRestartAtOnce) {
    Link client;
    std::vector<Ending> clientLost;
    client.events.lost = [&](PeerId, Ending why) { clientLost.push_back(why); };
    ASSERT_TRUE(Join(client));

    client.Shutdown();
    ASSERT_TRUE(PumpUntil({&host}, [&] { return !lost.empty(); }));
    EXPECT_EQ(lost[0].second, Ending::Quit);
    EXPECT_TRUE(host.IsListening());
    EXPECT_TRUE(clientLost.empty()) << "one's own shutdown calls nothing";

    ASSERT_TRUE(Join(client)) << "the partner may rejoin";
    // Someone who rejoins gets a new id, so an id kept from the first admission no longer names
    // the partner.
    EXPECT_NE(admitted[1].first, admitted[0].first);
    // Read before the shutdown, so that the restart can ask for the very same port.
    const std::uint16_t port = host.Port();
    host.Shutdown();
    ASSERT_TRUE(PumpUntil({&client}, [&] { return !clientLost.empty(); }));
    EXPECT_EQ(clientLost[0], Ending::Quit);
    EXPECT_FALSE(client.IsRunning());

    const auto restarted = std::chrono::steady_clock::now();
    ASSERT_TRUE(host.StartHost("127.0.0.1", port));
    // The expected hello is given again after each start of the host, here as in the other tests.
    host.Expect(kHostHello);
    EXPECT_TRUE(Join(client));
    // Tighter than Join's own five seconds, so a restart that works but is slow to take the
    // partner back fails too.
    EXPECT_LT(std::chrono::steady_clock::now() - restarted, 2s);
}

TEST_F(LinkTest, AShutdownAskedForInsideAnEventWaitsForThePumpToEnd) {
    Link client;
    ASSERT_TRUE(Join(client));
    int after = 0;
    // Replaces the fixture's recorder, so this test counts for itself and `heard` stays empty.
    host.events.message = [&](PeerId, std::span<const std::uint8_t>) {
        ++after;
        // Shutdown returns here with the link still running, because the Pump that made this call
        // is still at work; the link stops afterwards.
        host.Shutdown();
        EXPECT_TRUE(host.IsRunning());
    };
    client.Send(Bytes{1});
    client.Send(Bytes{2});
    ASSERT_TRUE(PumpUntil({&host, &client}, [&] { return !host.IsRunning(); }));
    EXPECT_EQ(after, 1) << "nothing is delivered once shutting down";
    // Both calls have to be harmless on a link that has stopped; coming back from them is the
    // whole check.
    host.Send(Bytes{3});
    host.Pump();
}

TEST_F(LinkTest, ThroughALossyRelayNothingIsLostOrDoubled) {
    TinyRelay relay;
    relay.loss = 0.1;
    relay.doubling = 0.05;
    relay.delay = 150ms;
    Link client;
    std::vector<Bytes> received;
    client.events.message = [&](PeerId, std::span<const std::uint8_t> bytes) {
        received.emplace_back(bytes.begin(), bytes.end());
    };
    ASSERT_TRUE(JoinThroughRelay(relay, client));
    std::vector<Bytes> sent;
    for (int i = 0; i < 2000; ++i) {
        // Spreads the index over two bytes, so all 2000 messages differ: number 300 is a 1
        // followed by 39 bytes of 44.
        sent.push_back(Bytes(40, static_cast<std::uint8_t>(i)));
        sent.back()[0] = static_cast<std::uint8_t>(i >> 8);
        host.Send(sent.back());
        client.Send(sent.back());
    }
    // At least as many, not exactly as many: a doubled message then ends the wait and is caught by
    // the comparisons below.
    ASSERT_TRUE(PumpUntil(
        {&host, &client}, [&] { return received.size() >= sent.size() && heard.size() >= sent.size(); }, 30s));
    EXPECT_TRUE(received == sent);
    EXPECT_EQ(heard.size(), sent.size());
    // The hook refers to the local relay, which is gone once the test returns.
    alongside = nullptr;
}

TEST_F(LinkTest, AGoodbyeLostOnTheRelayIsSentAgainBeforeTheLinkCloses) {
    TinyRelay relay;
    relay.delay = 300ms;
    Link client;
    // Shorter than the 10 s limit of the last wait, so a goodbye that never arrives shows up as
    // the wrong ending and not as a failed wait.
    client.timeoutMs = 8000;
    std::vector<Ending> clientLost;
    client.events.lost = [&](PeerId, Ending why) { clientLost.push_back(why); };
    ASSERT_TRUE(JoinThroughRelay(relay, client));
    // Some traffic, so that both ends know how long a round trip takes.
    for (int i = 0; i < 20; ++i) host.Send(Bytes{static_cast<std::uint8_t>(i)});
    PumpUntil(
        {&host, &client}, [] { return false; }, 2s);

    // The host's next forwarded datagram is swallowed and the one after it passes, so the partner
    // depends on a repeat.
    relay.dropFromHost = 1;
    host.Shutdown();
    // The host is no longer in the list, so the repeat cannot depend on further calls to its Pump.
    ASSERT_TRUE(PumpUntil(
        {&client}, [&] { return !clientLost.empty(); }, 10s));
    EXPECT_EQ(clientLost[0], Ending::Quit) << "the partner waited for the silence to end the link";
    alongside = nullptr;
}

TEST_F(LinkTest, AMessageLostOnTheRelayJustAfterTheHostStalledIsSentAgainSoon) {
    TinyRelay relay;
    relay.delay = 100ms;
    Link client;
    ASSERT_TRUE(JoinThroughRelay(relay, client));

    // Both report twice a second, as two games do; for six seconds the host's frames stall while the partner's
    // reports go on, and then both run again for a while.
    std::size_t sent = 0;
    // Goes in steps of half a second, with one message from the client in each and one from the
    // host if it runs. `sent` counts the client's alone, to be compared with `heard`.
    const auto play = [&](bool hostRuns, std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            client.Send(Bytes(30, 1));
            ++sent;
            if (hostRuns) {
                host.Send(Bytes(30, 2));
                PumpUntil(
                    {&host, &client}, [] { return false; }, 500ms);
            } else {
                // The relay still runs through `alongside`, so the client's messages travel on to
                // a host that does not read them.
                PumpUntil(
                    {&client}, [] { return false; }, 500ms);
            }
        }
    };
    play(true, 2s);
    play(false, 6s);
    play(true, 2s);
    // Everything older has to be in before the loss, or the wait for one more message below could
    // be met by a late one.
    ASSERT_TRUE(PumpUntil(
        {&host, &client}, [&] { return heard.size() == sent; }, 30s));

    // The datagram with the partner's next message is lost: it goes again within about a second, not after the
    // long wait that the stall's late answers would make of it.
    relay.loseFromJoinerUntil = std::chrono::steady_clock::now() + 150ms;
    // Falls into the 150 ms in which the relay loses whatever the joiner sends, so a repeat within
    // that time is lost as well.
    client.Send(Bytes{42});
    const auto asked = std::chrono::steady_clock::now();
    // The limit is far above the 3 s allowed, so a slow repeat is reported with its measured time
    // and not as a mere timeout.
    ASSERT_TRUE(PumpUntil(
        {&host, &client}, [&] { return heard.size() == sent + 1; }, 60s));
    const auto took = std::chrono::steady_clock::now() - asked;
    EXPECT_EQ(heard.back().second, Bytes{42});
    EXPECT_LT(took, 3s) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    alongside = nullptr;
}

TEST_F(LinkTest, APartnerThatFallsSilentTimesOut) {
    // The fixture's host already runs with the default timeout, so it is stopped, given the
    // shorter one and started again.
    host.Shutdown();
    host.timeoutMs = 1500;
    ASSERT_TRUE(host.StartHost("127.0.0.1", 0));
    host.Expect(kHostHello);
    Link client;
    ASSERT_TRUE(Join(client));
    ASSERT_TRUE(PumpUntil(
        {&host}, [&] { return !lost.empty(); }, 10s))
        << "the partner is no longer pumped";
    EXPECT_EQ(lost[0].second, Ending::TimedOut);
    // After a timeout the partner's place is free again, just as after a goodbye.
    EXPECT_FALSE(host.Partner());
}

}  // namespace
}  // namespace engine::net
