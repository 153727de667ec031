/*
 * Forwards UDP datagrams between the two ends of a pair, and answers the requests that create such
 * pairs. `RelayAllocate` and `RelayJoin` each give an end a secret and store its public key in
 * `relay_allocations`. That end then asks the relay for a challenge and signs it; `Bind` looks its
 * key up in the table and ties its address to the pair, and what it sends afterwards goes to the
 * other end. One thread receives, sends delayed datagrams and sweeps away idle pairs, with the
 * maps guarded by `mutex`. Requests meet that thread through the table and through the settings
 * that the constructor completes.
 */
#include "server/Relay.h"

#include <iostream>
#include <stdexcept>

#include <arpa/inet.h>
#include <poll.h>
#include <sodium.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/Strings.h"
#include "engine/net/RelayWire.h"
#include "server/Limits.h"
#include "server/Refusal.h"
#include "server/Secrets.h"

namespace server {
namespace {

namespace wire = engine::net::relay;
using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How often the relay tells the database that an allocation is still in use.
constexpr std::int64_t kSaveEverySeconds = 10;
/// Proofs that one address may have checked between two sweeps; anything beyond is ignored unread.
constexpr int kLookupsPerSweep = 20;
/// A challenge holds for the window in which it was made and the next.
constexpr std::int64_t kChallengeSeconds = 10;
constexpr auto kSweepEvery = 2s;

// Packs address and port into one map key: address number 1 with port 2 gives 1 * 65536 + 2 =
// 65538. Two players behind one router differ by their port.
std::uint64_t KeyOf(const sockaddr_in& address) {
    return (std::uint64_t{ntohl(address.sin_addr.s_addr)} << 16) | ntohs(address.sin_port);
}

bool operator==(const sockaddr_in& a, const sockaddr_in& b) {
    return KeyOf(a) == KeyOf(b);
}

/// What the database keeps of an end: the public key that its secret seeds, in hexadecimal.
std::string EndKeyOf(const wire::PublicKey& key) {
    return ToHex({reinterpret_cast<const char*>(key.data()), key.size()});
}

}  // namespace

Relay::Relay(Settings& settings, Database& database, Clock clock)
    : settings(settings), database(database), clock(std::move(clock)) {
    // Drawn anew at each start, so a challenge from an earlier run no longer holds.
    randombytes_buf(challengeKey.data(), challengeKey.size());
    socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(settings.relayPort))};
    if (socket < 0 || inet_pton(AF_INET, settings.relayAddress.c_str(), &address.sin_addr) != 1 ||
        bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed by hand
        // here and below.
        if (socket >= 0) close(socket);
        throw std::runtime_error("Cannot relay on " + settings.relayAddress + ":" + std::to_string(settings.relayPort));
    }
    socklen_t length = sizeof address;
    // A configured port of 0 lets the system choose one. The port actually bound is read back and
    // put into the settings, because allocations are stored and handed out with it.
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    settings.relayPort = port;
    if (settings.relayPublicHost.empty()) {
        // The wildcard address is good for listening on, but is no address that a player could be
        // told to reach.
        if (settings.relayAddress == "0.0.0.0") {
            close(socket);
            throw std::runtime_error("Say with --relay-public-host how the players reach the relay");
        }
        settings.relayPublicHost = settings.relayAddress;
    }
    // Started last, since `Run` uses the socket, the port and the settings at once.
    thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

Relay::~Relay() {
    thread.request_stop();
    if (thread.joinable()) thread.join();
    // Closed after the join, because the thread reads and sends on it until then.
    close(socket);
}

void Relay::Run(std::stop_token stop) {
    // 64 KiB holds the largest datagram that UDP over IPv4 can carry, so none is cut short.
    std::vector<std::uint8_t> buffer(64 << 10);
    auto nextSweep = Steady::now() + kSweepEvery;
    while (!stop.stop_requested()) {
        // At most 100 ms, so that a request to stop and a due sweep are noticed without any
        // traffic.
        int wait = 100;
        {
            const std::scoped_lock lock(mutex);
            if (!held.empty()) {
                // Rounded up, so that 3.2 ms waits 4 and the thread does not wake just too early
                // and spin. An overdue datagram gives a negative wait, which the clamp makes 0.
                const auto due = std::chrono::ceil<std::chrono::milliseconds>(held.begin()->first - Steady::now());
                wait = static_cast<int>(std::clamp<std::int64_t>(due.count(), 0, wait));
            }
        }
        pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
        poll(&ready, 1, wait);
        try {
            // Drains the socket until nothing is waiting; `MSG_DONTWAIT` turns that into an error
            // instead of a block. The mutex is taken for one datagram at a time, so others can get
            // in between.
            for (;;) {
                sockaddr_in from{};
                socklen_t length = sizeof from;
                const ssize_t size = recvfrom(socket, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                              reinterpret_cast<sockaddr*>(&from), &length);
                if (size < 0) break;
                const std::scoped_lock lock(mutex);
                Receive(from, {buffer.data(), static_cast<size_t>(size)});
            }
            {
                const std::scoped_lock lock(mutex);
                SendDue();
            }
            if (Steady::now() >= nextSweep) {
                // Moved on before the sweep, so that one that throws is tried again after the
                // usual pause and not on each turn. `Sweep` takes the mutex itself, so it is not
                // held here.
                nextSweep = Steady::now() + kSweepEvery;
                Sweep();
            }
        } catch (const std::exception& error) {
            // The database may be away for a moment; the pairs that are bound go on being forwarded.
            std::clog << "relay: " << error.what() << '\n';
        }
    }
}

// Called with `mutex` held. A datagram is tried as an ask, then as a proof, and otherwise counts
// as traffic of a bound end.
void Relay::Receive(const sockaddr_in& from, std::span<const std::uint8_t> datagram) {
    if (const std::optional<wire::PublicKey> key = wire::ReadAsk(datagram)) {
        // Nothing is remembered about an ask: the challenge can be computed again when the proof
        // comes.
        Send(from, wire::Challenge(ChallengeFor(from, *key, clock() / kChallengeSeconds)));
        return;
    }
    if (const std::optional<wire::Claim> claim = wire::ReadProof(datagram)) {
        // Only the address that the challenge went to can answer it, and only the holder of the secret can sign.
        const std::int64_t window = clock() / kChallengeSeconds;
        // With windows of 10 seconds, a challenge made at second 109 belongs to window 10. A proof
        // at 119 falls in window 11 and still matches the one before; at 120 it is too late.
        if (claim->nonce != ChallengeFor(from, claim->key, window) &&
            claim->nonce != ChallengeFor(from, claim->key, window - 1))
            return;
        // Counted before the signature is checked, so the twenty-first proof from one address and
        // port since the last sweep costs neither that check nor a query.
        if (++lookups[KeyOf(from)] > kLookupsPerSweep || !wire::IsSigned(datagram)) return;
        Bind(from, EndKeyOf(claim->key));
        return;
    }
    const auto found = byAddress.find(KeyOf(from));
    // A sender that has not proved itself gets no answer.
    if (found == byAddress.end()) return;
    const auto& [code, end] = found->second;
    // `Bind` makes the pair before it enters the address, and `Sweep` removes the addresses along
    // with the pair, so the code is found.
    Pair& pair = pairs.at(code);
    Hear(code, pair);
    // The ends are numbered 0 and 1, so `1 - end` is the other one. Until that one is bound, the
    // datagram is dropped.
    if (pair.ends[1 - end].bound) Forward(pair.ends[1 - end].address, datagram);
}

wire::Nonce Relay::ChallengeFor(const sockaddr_in& to, const wire::PublicKey& key, std::int64_t window) const {
    // A keyed hash over the address, the end's public key and the window: a change in any of them
    // gives another nonce, and nobody without `challengeKey` can compute it. The integers go in as
    // they lie in memory, which suffices because the same process checks them.
    crypto_generichash_state state;
    crypto_generichash_init(&state, challengeKey.data(), challengeKey.size(), wire::Nonce{}.size());
    const std::uint64_t address = KeyOf(to);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&address), sizeof address);
    crypto_generichash_update(&state, key.data(), key.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&window), sizeof window);
    wire::Nonce nonce;
    crypto_generichash_final(&state, nonce.data(), nonce.size());
    return nonce;
}

void Relay::Bind(const sockaddr_in& from, const std::string& endKey) {
    auto db = database.Borrow();
    // The key may be that of the host or of the joiner, and the CASE tells which. The port keeps
    // out allocations made for a relay on another port, and `seen_at` those that have gone idle.
    const auto rows = db->Query(
        "SELECT code, CASE WHEN host_hash = ? THEN 1 ELSE 0 END FROM relay_allocations WHERE (host_hash = ? OR "
        "join_hash = ?) AND relay_port = ? "
        "AND seen_at >= ?",
        {endKey, endKey, endKey, std::int64_t{port}, clock() - kIdleSeconds});
    if (rows.empty()) return;
    const std::string code = rows[0].Text(0);
    // End 0 is the host and end 1 the one who joined.
    const int end = rows[0].Int(1) != 0 ? 0 : 1;
    Pair& pair = pairs[code];
    End& own = pair.ends[end];
    // Whoever holds the secret may move, as a player behind a router that renumbers his port does.
    if (own.bound && !(own.address == from)) byAddress.erase(KeyOf(own.address));
    own = {.address = from, .bound = true};
    byAddress[KeyOf(from)] = {code, end};
    Hear(code, pair);
    // Tells this end whether the other is there yet. The other end gets no word from here; it
    // learns of the change when it sends a proof again.
    const auto answer = wire::Bound(pair.ends[1 - end].bound ? wire::kPaired : wire::kWaiting);
    Send(from, answer);
}

void Relay::Hear(const std::string& code, Pair& pair) {
    pair.heard = clock();
    // Saved at second 100, a pair heard at 105 writes nothing and one heard at 110 writes again,
    // so the steady traffic of a game costs one update in ten seconds.
    if (pair.heard - pair.saved < kSaveEverySeconds) return;
    // Set before the query, so that after a failure the database is left alone for another ten
    // seconds and the datagrams in between are forwarded without it.
    pair.saved = pair.heard;
    database.Borrow()->Query("UPDATE relay_allocations SET seen_at = ? WHERE code = ?", {pair.heard, code});
}

void Relay::Forward(const sockaddr_in& to, std::span<const std::uint8_t> datagram) {
    // Draws from 0 up to but not including 1, so a loss of 0.1 drops about one datagram in ten,
    // and a loss of 1 drops them all.
    const auto chance = [this] { return std::uniform_real_distribution<double>(0, 1)(random); };
    if (settings.relayLoss > 0 && chance() < settings.relayLoss) return;
    const int copies = settings.relayDuplicate > 0 && chance() < settings.relayDuplicate ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
        if (settings.relayDelayMaxMs <= 0) {
            Send(to, datagram);
            continue;
        }
        // Each copy waits its own while, so that datagrams also overtake each other.
        const int delay =
            std::uniform_int_distribution<int>(std::max(0, settings.relayDelayMinMs),
                                               std::max(settings.relayDelayMinMs, settings.relayDelayMaxMs))(random);
        // The bytes are copied because `datagram` points into the buffer of `Run`, which the next
        // receive overwrites.
        held.emplace(Steady::now() + std::chrono::milliseconds(delay),
                     Held{.to = to, .bytes = {datagram.begin(), datagram.end()}});
    }
}

void Relay::SendDue() {
    const auto now = Steady::now();
    // Entries are taken from the earliest on, so the first that is not yet due ends the loop.
    while (!held.empty() && held.begin()->first <= now) {
        Send(held.begin()->second.to, held.begin()->second.bytes);
        held.erase(held.begin());
    }
}

void Relay::Send(const sockaddr_in& to, std::span<const std::uint8_t> datagram) const {
    // Does not wait, since callers hold the mutex: when the send buffer is full the datagram is
    // lost, as UDP allows.
    sendto(socket, datagram.data(), datagram.size(), MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

void Relay::Sweep() {
    const std::scoped_lock lock(mutex);
    // Gives every address a fresh allowance of proofs.
    lookups.clear();
    const std::int64_t oldest = clock() - kIdleSeconds;
    auto db = database.Borrow();
    for (auto pair = pairs.begin(); pair != pairs.end();) {
        if (pair->second.heard >= oldest) {
            ++pair;
            continue;
        }
        for (const End& end : pair->second.ends)
            if (end.bound) byAddress.erase(KeyOf(end.address));
        // Deleted before the pair is erased, so that when the query throws, the pair is still
        // there for the next sweep.
        db->Query("DELETE FROM relay_allocations WHERE code = ?", {pair->first});
        pair = pairs.erase(pair);
    }
    // Takes the allocations that no end ever bound or that another process left behind. `seen_at`
    // can lag almost `kSaveEverySeconds` behind `heard`, so `kIdleSeconds` must stay well above
    // that, or pairs in use would lose their rows.
    db->Query("DELETE FROM relay_allocations WHERE seen_at < ?", {oldest});
}

namespace routes {
namespace {

using nlohmann::json;

constexpr size_t kJoinCodeLength = 16;
constexpr std::int64_t kTokenLife = limits::kDay;
constexpr std::int64_t kTokensPerAddress = 60, kAllocationsPerToken = 30, kJoinsPerAddress = 60;

void RequireRelay(const Call& call) {
    if (!call.settings.relay) throw Refusal(code::kNotOpen);
}

/// The hash of the caller's relay token; refuses with "SignNotMatch" when it is unknown or old.
std::string RelayToken(const Call& call) {
    // The table holds hashes, so the token that came is hashed in the same way before it is looked
    // up.
    const std::string hash = HashToken(call.form.Text("token", limits::kMaxDeviceText));
    if (call.db
            .Query("SELECT 1 FROM relay_tokens WHERE token_hash = ? AND created_at > ?", {hash, call.now - kTokenLife})
            .empty()) {
        throw Refusal(code::kSignNotMatch);
    }
    return hash;
}

/// Letters and digits that nobody mistakes for one another, 80 bits of them.
std::string NewJoinCode() {
    constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code;
    // The alphabet has 32 characters, 5 bits each, and 16 of them make the 80.
    // `randombytes_uniform` picks each with equal chance.
    for (size_t i = 0; i < kJoinCodeLength; ++i) code += kAlphabet[randombytes_uniform(kAlphabet.size())];
    return code;
}

json RelayEnd(const std::string& host, std::int64_t port, const std::string& secret) {
    return {{"host", host}, {"port", port}, {"secret", secret}};
}

/// A new end's secret, and what the database keeps of it.
std::pair<std::string, std::string> NewEnd() {
    wire::Secret secret;
    randombytes_buf(secret.data(), secret.size());
    std::pair<std::string, std::string> end{ToHex({reinterpret_cast<const char*>(secret.data()), secret.size()}),
                                            EndKeyOf(wire::PublicKeyOf(secret))};
    // Wipes the raw bytes; the hexadecimal copy lives on in `end` for the reply.
    sodium_memzero(secret.data(), secret.size());
    return end;
}

}  // namespace

json RelaySignIn(Call& call) {
    RequireRelay(call);
    // The token itself names nobody, but only an account that has opened online play is given one.
    OnlinePlayer(call);
    if (!call.Allow("relay-token:" + call.address, kTokensPerAddress, limits::kHour)) {
        throw Refusal(code::kWaitSomeTimeFive);
    }
    const std::string token = RandomToken();
    // The reply is the one place where the token itself appears, so a lost token cannot be read
    // back and a new sign-in is needed.
    call.db.Query("INSERT INTO relay_tokens (token_hash, created_at) VALUES (?, ?)", {HashToken(token), call.now});
    return token;
}

json RelayAllocate(Call& call) {
    RequireRelay(call);
    const std::string token = RelayToken(call);
    // `token` is already the hash from `RelayToken`, so the limit is kept under that and not under
    // the token itself.
    if (!call.Allow("relay-allocate:" + token, kAllocationsPerToken, limits::kHour)) {
        throw Refusal(code::kWaitSomeTimeFive);
    }
    const auto [secret, endKey] = NewEnd();
    const std::string code = NewJoinCode();
    // `seen_at` starts at the present, which gives the host `kIdleSeconds` to bind before the
    // allocation counts as abandoned.
    call.db.Query(
        "INSERT INTO relay_allocations (code, host_hash, relay_host, relay_port, created_at, seen_at) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {code, endKey, call.settings.relayPublicHost, std::int64_t{call.settings.relayPort}, call.now, call.now});
    json reply = RelayEnd(call.settings.relayPublicHost, call.settings.relayPort, secret);
    reply["joinCode"] = code;
    return reply;
}

json RelayJoin(Call& call) {
    RequireRelay(call);
    // Called for its refusal alone; the hash is not needed here.
    RelayToken(call);
    if (!call.Allow("relay-join:" + call.address, kJoinsPerAddress, limits::kHour)) {
        throw Refusal(code::kWaitSomeTimeFive);
    }
    const std::string code(engine::Trim(call.form.Text("joinCode", 64)));
    const auto [secret, endKey] = NewEnd();
    // Once: the first join takes the code, and an allocation that nobody keeps alive takes no join.
    const auto rows = call.db.Query(
        "UPDATE relay_allocations SET join_hash = ?, joined_at = ?, seen_at = ? WHERE code = ? AND join_hash IS NULL "
        "AND seen_at >= ? RETURNING relay_host, relay_port",
        {endKey, call.now, call.now, code, call.now - Relay::kIdleSeconds});
    // An unknown code, one already taken and one gone idle all end here with the same answer. The
    // local `code` does not hide the namespace, since a name before "::" is looked up among
    // namespaces and types.
    if (rows.empty()) throw Refusal(code::kParamError);
    // Host and port come from the row and not from this process's settings, so the joiner is sent
    // to the relay where the host was sent.
    return RelayEnd(rows[0].Text(0), rows[0].Int(1), secret);
}

}  // namespace routes

}  // namespace server
