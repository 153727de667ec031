#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>

#include "engine/net/RelayWire.h"
#include "server/Service.h"

namespace server {

/// The relay of online play through the internet. A host allocates a pair here and registers its join code; the
/// partner who finds the game joins by that code, once. Each end then binds the address it sends from by signing a
/// challenge sent to that address with the key that its secret seeds; the relay keeps only the public keys. From
/// then on it forwards datagrams between the two bound addresses and nothing else. The partners encrypt their stream
/// end to end, so the relay carries what it cannot read.
///
/// Allocations live in the database, so that any process of one database can hand them out; the datagrams of one
/// allocation go to the process that allocated it. A thread of its own serves the UDP port.
class Relay {
public:
    /// An allocation that hears nothing from either end for this long is forgotten; the game binds every 5 s.
    static constexpr std::int64_t kIdleSeconds = 60;

    /// Throws std::runtime_error when the port cannot be bound. Writes the port it took into the settings.
    Relay(Settings& settings, Database& database, Clock clock = SystemSeconds);
    ~Relay();
    Relay(const Relay&) = delete;

    int Port() const { return port; }
    /// Forgets idle allocations. The relay's thread does so every few seconds; tests call it after moving the clock.
    void Sweep();

private:
    struct End {
        sockaddr_in address{};
        bool bound = false;
    };
    struct Pair {
        End ends[2];
        std::int64_t heard = 0;  ///< The clock when either end last sent anything.
        std::int64_t saved = 0;  ///< When `heard` last went into the database.
    };
    struct Held {
        sockaddr_in to;
        std::vector<std::uint8_t> bytes;
    };

    void Run(std::stop_token stop);
    void Receive(const sockaddr_in& from, std::span<const std::uint8_t> datagram);
    /// The challenge for an end's key at an address, in one window of time; keyed by this process's own secret.
    engine::net::relay::Nonce ChallengeFor(const sockaddr_in& to, const engine::net::relay::PublicKey& key,
                                           std::int64_t window) const;
    void Bind(const sockaddr_in& from, const std::string& endKey);
    void Forward(const sockaddr_in& to, std::span<const std::uint8_t> datagram);
    void Send(const sockaddr_in& to, std::span<const std::uint8_t> datagram) const;
    void SendDue();
    void Hear(const std::string& code, Pair& pair);

    const Settings& settings;
    Database& database;
    Clock clock;
    int socket = -1;
    int port = 0;

    std::mutex mutex;
    std::map<std::string, Pair> pairs;                               ///< By join code.
    std::map<std::uint64_t, std::pair<std::string, int>> byAddress;  ///< Bound address: join code and end.
    std::map<std::uint64_t, int> lookups;  ///< Proofs checked for each address since the last sweep.
    std::array<unsigned char, crypto_generichash_KEYBYTES> challengeKey{};
    std::multimap<std::chrono::steady_clock::time_point, Held> held;
    std::mt19937 random{std::random_device{}()};

    std::jthread thread;
};

namespace routes {
/// A token for the relay's calls that names nobody, for an account that has opened online play.
nlohmann::json RelaySignIn(Call& call);
/// A pair for one host and one partner: the relay's address, the host's secret and the join code.
nlohmann::json RelayAllocate(Call& call);
/// The partner's end of the pair that a join code names; once for each code.
nlohmann::json RelayJoin(Call& call);
}  // namespace routes

}  // namespace server
