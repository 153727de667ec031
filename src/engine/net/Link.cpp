#include "engine/net/Link.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <enet/enet.h>
#include <enet/time.h>
#include <sodium.h>

#include "engine/net/Wire.h"

namespace engine::net {
namespace {

constexpr std::size_t kBatchBytes = 64 * 1024;
constexpr std::size_t kMaxHostPeers = 4;
constexpr std::uint32_t kBindRetryMs = 500;
constexpr std::uint32_t kBindKeepMs = 5000;
/// Long enough for a goodbye lost on a slow relay to be sent again a time or two.
constexpr std::uint32_t kGoodbyeMs = 2000;
/// The longest that a reliable datagram waits for its answer before it goes again. The transport doubles the wait at
/// every loss, and takes it from round trips that it measures: after one side's frames stall for a few seconds, the
/// answers that it then sends all at once make those look seconds long, and a message lost a while later would wait
/// ten seconds and more for each of its sendings. The link still ends only after timeoutMs of silence.
constexpr std::uint32_t kLongestRetryMs = 1000;

// Every datagram of a connection carries a tag in the transport's checksum field: the transport's own CRC until the
// two sides have their keys, and from then on a MAC keyed from them, so that a datagram that somebody else made or
// changed is dropped before the transport reads a byte of it.
constexpr std::size_t kTagKeyBytes = crypto_generichash_KEYBYTES;
constexpr char kTagContext[crypto_kdf_CONTEXTBYTES + 1] = "datagram";

using Stream = crypto_secretstream_xchacha20poly1305_state;
constexpr std::size_t kHeader = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr std::size_t kSealOverhead = crypto_secretstream_xchacha20poly1305_ABYTES;

// The first byte of every packet.
enum class Packet : std::uint8_t { Key = 'K', StreamStart = 'S', Sealed = 'D' };
// The first byte inside a sealed packet.
enum class Sealed : std::uint8_t { Hello = 'H', Welcome = 'W', Messages = 'M' };

std::map<ENetHost*, Link*>& Hosts() {
    static std::map<ENetHost*, Link*> hosts;
    return hosts;
}

void StartLibraries() {
    static const bool started = [] {
        if (enet_initialize() != 0 || sodium_init() < 0) throw std::runtime_error("The network cannot be started");
        return true;
    }();
    (void)started;
}

std::optional<ENetAddress> Resolve(std::string_view host, std::uint16_t port) {
    ENetAddress address{};
    const std::string name(host);
    if (enet_address_set_host_ip(&address, name.c_str()) != 0 && enet_address_set_host(&address, name.c_str()) != 0)
        return std::nullopt;
    address.port = port;
    return address;
}

bool SameAddress(const ENetAddress& a, const ENetAddress& b) {
    return a.host == b.host && a.port == b.port;
}

void PutLength(std::vector<std::uint8_t>& out, std::size_t length) {
    do {
        const auto low = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        out.push_back(length ? low | 0x80 : low);
    } while (length);
}

std::optional<std::size_t> TakeLength(std::span<const std::uint8_t>& in) {
    std::size_t length = 0;
    for (int shift = 0; shift < 28; shift += 7) {
        if (in.empty()) return std::nullopt;
        const std::uint8_t byte = in.front();
        in = in.subspan(1);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return length;
    }
    return std::nullopt;
}

std::vector<std::uint8_t> WriteHello(const Hello& hello) {
    WireWriter writer;
    writer.Text(hello.helpCode);
    writer.Int32(hello.release);
    writer.Int32(hello.accountId);
    return writer.Take();
}

std::optional<Hello> ReadHello(std::span<const std::uint8_t> bytes) {
    WireReader reader(bytes);
    Hello hello;
    hello.helpCode = reader.Text().value_or("");
    hello.release = reader.Int32();
    hello.accountId = reader.Int32();
    if (!reader.Done() || hello.helpCode.size() > Hello::kMaxHelpCode) return std::nullopt;
    return hello;
}

/// The tag of a datagram under a key, the first four bytes of its keyed hash.
enet_uint32 Mac(const unsigned char* key, const ENetBuffer* buffers, std::size_t count) {
    crypto_generichash_state state;
    crypto_generichash_init(&state, key, kTagKeyBytes, crypto_generichash_BYTES_MIN);
    for (std::size_t i = 0; i < count; ++i)
        crypto_generichash_update(&state, static_cast<const unsigned char*>(buffers[i].data), buffers[i].dataLength);
    unsigned char hash[crypto_generichash_BYTES_MIN];
    crypto_generichash_final(&state, hash, sizeof hash);
    enet_uint32 tag;
    std::memcpy(&tag, hash, sizeof tag);
    return tag;
}

/// Where the checksum field of a datagram lies: after the peer's id and, when the flags say so, the sent time.
std::optional<std::size_t> TagOffset(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return std::nullopt;
    std::uint16_t field;
    std::memcpy(&field, data, sizeof field);
    const std::size_t at = (ENET_NET_TO_HOST_16(field) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
    if (size < at + sizeof(enet_uint32)) return std::nullopt;
    return at;
}

std::uint16_t PeerIdOf(const std::uint8_t* data) {
    std::uint16_t field;
    std::memcpy(&field, data, sizeof field);
    return ENET_NET_TO_HOST_16(field) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
}

/// The link whose transport is being serviced on this thread: the tag of what it sends depends on it.
thread_local Link* servicing = nullptr;
/// The datagram that Intercept has just checked, and the tag that it found there, for the transport's own check.
thread_local const void* checkedData = nullptr;
thread_local enet_uint32 checkedTag = 0;

bool SameCode(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

/// Keeps each reliable datagram's wait for its answer within kLongestRetryMs, those that went out and those that wait
/// to go again, and brings the peer's next check forward to the first of them that is due.
void LimitRetries(ENetPeer& peer) {
    const auto limit = [](ENetList& commands) {
        for (ENetListIterator at = enet_list_begin(&commands); at != enet_list_end(&commands);
             at = enet_list_next(at)) {
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(at);
            command.roundTripTimeout = std::min(command.roundTripTimeout, kLongestRetryMs);
        }
    };
    limit(peer.outgoingCommands);
    limit(peer.sentReliableCommands);
    for (ENetListIterator at = enet_list_begin(&peer.sentReliableCommands);
         at != enet_list_end(&peer.sentReliableCommands); at = enet_list_next(at)) {
        const auto& command = *reinterpret_cast<const ENetOutgoingCommand*>(at);
        const enet_uint32 due = command.sentTime + command.roundTripTimeout;
        if (ENET_TIME_LESS(due, peer.nextTimeout)) peer.nextTimeout = due;
    }
}

}  // namespace

struct Link::Tags {
    unsigned char in[kTagKeyBytes], out[kTagKeyBytes];
    bool sending = false;  ///< What this side sends carries the MAC.
    bool plain = true;     ///< The other side's datagrams may still carry the CRC.
    bool gone = false;     ///< The session ended; the transport may still say goodbye for it a while.
    std::uint32_t goneMs = 0;

    ~Tags() {
        sodium_memzero(in, sizeof in);
        sodium_memzero(out, sizeof out);
    }
};

/// Sets the link whose transport is serviced for as long as it lives.
class Link::Servicing {
public:
    explicit Servicing(Link& link) : before(std::exchange(servicing, &link)) {}
    ~Servicing() { servicing = before; }
    Servicing(const Servicing&) = delete;

private:
    Link* before;
};

struct Link::Session {
    enum class Stage { Connecting, Keyed, Streaming, Admitted };

    ENetPeer* peer = nullptr;
    Stage stage = Stage::Connecting;
    PeerId id = 0;
    std::uint32_t sinceMs = 0;
    unsigned char publicKey[crypto_kx_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_kx_SECRETKEYBYTES];
    unsigned char sendKey[crypto_kx_SESSIONKEYBYTES];
    unsigned char receiveKey[crypto_kx_SESSIONKEYBYTES];
    Stream out, in;
    std::vector<std::uint8_t> batch;

    ~Session() {
        sodium_memzero(secretKey, sizeof secretKey);
        sodium_memzero(sendKey, sizeof sendKey);
        sodium_memzero(receiveKey, sizeof receiveKey);
    }
};

Link::Link() {
    StartLibraries();
}

Link::~Link() {
    pumping = false;
    Shutdown();
}

bool Link::Open(const char* address, std::uint16_t port, std::size_t peers) {
    Shutdown();
    ENetAddress bind{};
    bind.host = ENET_HOST_ANY;
    if (address && enet_address_set_host_ip(&bind, address) != 0) return false;
    bind.port = port;
    transport = enet_host_create(&bind, peers, 1, 0, 0);
    if (!transport) return false;
    transport->maximumPacketSize = kMaxMessage + kBatchBytes + 1024;
    transport->maximumWaitingData = 4 * transport->maximumPacketSize;
    // The ids of connections tell their datagrams' tags apart, so they are drawn at random, not from the clock.
    transport->randomSeed = randombytes_random();
    transport->intercept = &Link::Intercept;
    transport->checksum = [](const ENetBuffer* buffers, std::size_t count) -> enet_uint32 {
        return Tag(buffers, count);
    };
    Hosts()[transport] = this;
    lastEnding = Ending::None;
    startedMs = enet_time_get();
    carried = {};
    rejected = 0;
    guesses.clear();
    wrongCodes = 0;
    heldBackSinceMs.reset();
    wrongCodesHeard = 0;
    return true;
}

void Link::Close() {
    if (!transport) return;
    Count();
    Hosts().erase(transport);
    sessions.clear();
    enet_host_destroy(std::exchange(transport, nullptr));
    tags.clear();
    partner.reset();
    expected.reset();
    relay.reset();
    relayBound = false;
    challengeAwaited = false;
}

bool Link::StartHost(std::string_view address, std::uint16_t port) {
    const std::string name(address);
    if (!Open(name.c_str(), port, kMaxHostPeers)) return false;
    hosting = true;
    return true;
}

bool Link::StartHostThroughRelay(const RelayEnd& end) {
    const std::optional<ENetAddress> address = Resolve(end.host, end.port);
    if (!address || !Open(nullptr, 0, kMaxHostPeers)) return false;
    hosting = true;
    relay = end;
    relayAddress = {address->host, address->port};
    KeepRelay();
    return true;
}

bool Link::StartClient(std::string_view address, std::uint16_t port, Hello own) {
    const std::optional<ENetAddress> target = Resolve(address, port);
    if (!target || !Open(localAddress.empty() ? nullptr : localAddress.c_str(), 0, 1)) return false;
    hosting = false;
    hello = std::move(own);
    if (Connect(target->host, target->port)) return true;
    Close();
    return false;
}

bool Link::Connect(std::uint32_t address, std::uint16_t port) {
    const ENetAddress target{.host = address, .port = port};
    ENetPeer* peer = enet_host_connect(transport, &target, 1, Link::kProtocol);
    if (!peer) return false;
    enet_peer_timeout(peer, 0, timeoutMs, timeoutMs);
    auto& session = sessions[peer] = std::make_unique<Session>();
    session->peer = peer;
    session->sinceMs = enet_time_get();
    return true;
}

bool Link::StartClientThroughRelay(const RelayEnd& end, Hello own) {
    const std::optional<ENetAddress> address = Resolve(end.host, end.port);
    if (!address || !Open(localAddress.empty() ? nullptr : localAddress.c_str(), 0, 1)) return false;
    hosting = false;
    hello = std::move(own);
    relay = end;
    relayAddress = {address->host, address->port};
    KeepRelay();
    return true;
}

void Link::Expect(std::optional<Hello> wanted) {
    expected = std::move(wanted);
    if (!expected) return;
    hello = *expected;
    wrongCodes = 0;
    heldBackSinceMs.reset();
}

void Link::Shutdown() {
    if (!transport) return;
    if (pumping) {
        shutdownAsked = true;
        return;
    }
    const Servicing serviced(*this);
    Flush();
    for (auto& [peer, session] : sessions) enet_peer_disconnect(peer, static_cast<enet_uint32>(Ending::Quit));
    // A connection that was never answered is gone at once; only the others say goodbye.
    std::erase_if(sessions, [](const auto& entry) { return entry.first->state == ENET_PEER_STATE_DISCONNECTED; });
    const std::uint32_t deadline = enet_time_get() + kGoodbyeMs;
    ENetEvent event;
    while (!sessions.empty() && enet_time_get() < deadline) {
        if (enet_host_service(transport, &event, 10) <= 0) continue;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) sessions.erase(event.peer);
    }
    Close();
}

void Link::Pump() {
    if (!transport) return;
    const Servicing serviced(*this);
    pumping = true;
    KeepRelay();
    ENetEvent event;
    while (transport && !shutdownAsked && enet_host_service(transport, &event, 0) > 0) Handle(event);
    const std::uint32_t now = enet_time_get();
    std::vector<Session*> late;
    for (auto& [peer, session] : sessions)
        if (session->stage != Session::Stage::Admitted && now - session->sinceMs > kHandshakeMs)
            late.push_back(session.get());
    for (Session* session : late) {
        if (!transport) break;
        Drop(*session, hosting ? Ending::Refused : Ending::Unreachable);
    }
    if (transport && relay && !relayBound && !hosting && now - startedMs > kHandshakeMs) {
        lastEnding = Ending::Unreachable;
        Close();
    }
    Flush();
    if (transport) {
        for (auto& [peer, session] : sessions) LimitRetries(*peer);
        std::erase_if(
            tags, [now](const auto& entry) { return entry.second->gone && now - entry.second->goneMs > kTagsKeptMs; });
        Count();
    }
    pumping = false;
    if (std::exchange(shutdownAsked, false)) Shutdown();
}

void Link::Count() {
    carried.sent += std::exchange(transport->totalSentData, 0);
    carried.received += std::exchange(transport->totalReceivedData, 0);
}

Link::Traffic Link::Carried() const {
    if (!transport) return carried;
    return {carried.sent + transport->totalSentData, carried.received + transport->totalReceivedData};
}

void Link::Send(std::span<const std::uint8_t> message) {
    if (!transport || shutdownAsked || !partner || message.size() > kMaxMessage) return;
    for (auto& [peer, session] : sessions) {
        if (session->stage != Session::Stage::Admitted) continue;
        PutLength(session->batch, message.size());
        session->batch.insert(session->batch.end(), message.begin(), message.end());
        if (session->batch.size() >= kBatchBytes) SendSealed(*session, std::uint8_t(Sealed::Messages), {});
    }
}

std::uint16_t Link::Port() const {
    if (!transport) return 0;
    ENetAddress address{};
    return enet_socket_get_address(transport->socket, &address) == 0 ? address.port : 0;
}

Link::Session* Link::SessionOf(ENetPeer* peer) {
    const auto found = sessions.find(peer);
    return found == sessions.end() ? nullptr : found->second.get();
}

void Link::Handle(const ENetEvent& event) {
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            if (!hosting) {
                if (Session* session = SessionOf(event.peer)) SendKey(*session);
                return;
            }
            // Datagrams are told apart by their connection's id: a second connection under the same one is refused.
            const bool twin = std::ranges::any_of(
                sessions, [&](const auto& entry) { return entry.first->connectID == event.peer->connectID; });
            auto& session = sessions[event.peer] = std::make_unique<Session>();
            session->peer = event.peer;
            session->sinceMs = enet_time_get();
            enet_peer_timeout(event.peer, 0, timeoutMs, timeoutMs);
            if (event.data != Link::kProtocol || twin) return Drop(*session, Ending::Malformed);
            if (!expected || HeldBack()) return Drop(*session, Ending::Refused);
            if (partner) return Drop(*session, Ending::Full);
            return;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            const std::vector<std::uint8_t> packet(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            if (Session* session = SessionOf(event.peer)) HandleData(*session, packet);
            return;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            Session* session = SessionOf(event.peer);
            if (!session) return;
            const bool known = event.data > 0 && event.data <= static_cast<enet_uint32>(Ending::Unreachable);
            Ending why = known ? static_cast<Ending>(event.data) : Ending::TimedOut;
            if (!hosting && session->stage != Session::Stage::Admitted && why == Ending::TimedOut)
                why = Ending::Unreachable;
            Lose(*session, why);
            return;
        }
        case ENET_EVENT_TYPE_NONE: return;
    }
}

void Link::SendKey(Session& session) {
    crypto_kx_keypair(session.publicKey, session.secretKey);
    std::vector<std::uint8_t> packet{std::uint8_t(Packet::Key)};
    packet.insert(packet.end(), std::begin(session.publicKey), std::end(session.publicKey));
    enet_peer_send(session.peer, 0, enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
}

void Link::HandleData(Session& session, std::span<const std::uint8_t> packet) {
    using Stage = Session::Stage;
    // Once admitted, a packet that does not open is dropped and counted: only silence ends a sound session.
    const bool admitted = session.stage == Stage::Admitted;
    if (packet.empty()) return admitted ? Reject() : Drop(session, Ending::Malformed);
    const auto kind = static_cast<Packet>(packet[0]);
    const std::span<const std::uint8_t> body = packet.subspan(1);

    if (hosting && session.stage == Stage::Connecting) {
        // The partner's public key: derive both directions' keys, and answer with ours and our stream's start.
        if (kind != Packet::Key || body.size() != crypto_kx_PUBLICKEYBYTES) return Drop(session, Ending::Malformed);
        crypto_kx_keypair(session.publicKey, session.secretKey);
        if (crypto_kx_server_session_keys(session.receiveKey, session.sendKey, session.publicKey, session.secretKey,
                                          body.data()) != 0)
            return Drop(session, Ending::Malformed);
        StartTags(session, false);
        std::vector<std::uint8_t> answer{std::uint8_t(Packet::Key)};
        answer.insert(answer.end(), std::begin(session.publicKey), std::end(session.publicKey));
        std::uint8_t header[kHeader];
        crypto_secretstream_xchacha20poly1305_init_push(&session.out, header, session.sendKey);
        answer.insert(answer.end(), std::begin(header), std::end(header));
        enet_peer_send(session.peer, 0, enet_packet_create(answer.data(), answer.size(), ENET_PACKET_FLAG_RELIABLE));
        session.stage = Stage::Keyed;
        return;
    }
    if (hosting && session.stage == Stage::Keyed) {
        if (kind != Packet::StreamStart || body.size() != kHeader ||
            crypto_secretstream_xchacha20poly1305_init_pull(&session.in, body.data(), session.receiveKey) != 0)
            return Drop(session, Ending::Malformed);
        session.stage = Stage::Streaming;
        return;
    }
    if (!hosting && session.stage == Stage::Connecting) {
        // The host's key and stream start: derive, open both streams, and say hello.
        if (kind != Packet::Key || body.size() != crypto_kx_PUBLICKEYBYTES + kHeader)
            return Drop(session, Ending::Malformed);
        const unsigned char* hostKey = body.data();
        if (crypto_kx_client_session_keys(session.receiveKey, session.sendKey, session.publicKey, session.secretKey,
                                          hostKey) != 0 ||
            crypto_secretstream_xchacha20poly1305_init_pull(&session.in, body.data() + crypto_kx_PUBLICKEYBYTES,
                                                            session.receiveKey) != 0)
            return Drop(session, Ending::Malformed);
        // The host has its keys before it answers: from now on it hears only datagrams with the MAC from us.
        StartTags(session, true);
        std::vector<std::uint8_t> start{std::uint8_t(Packet::StreamStart)};
        std::uint8_t header[kHeader];
        crypto_secretstream_xchacha20poly1305_init_push(&session.out, header, session.sendKey);
        start.insert(start.end(), std::begin(header), std::end(header));
        enet_peer_send(session.peer, 0, enet_packet_create(start.data(), start.size(), ENET_PACKET_FLAG_RELIABLE));
        session.stage = Stage::Streaming;
        SendSealed(session, std::uint8_t(Sealed::Hello), WriteHello(hello));
        return;
    }
    if (kind != Packet::Sealed || body.size() < kSealOverhead)
        return admitted ? Reject() : Drop(session, Ending::Malformed);
    std::vector<std::uint8_t> plain(body.size() - kSealOverhead);
    unsigned long long plainSize = 0;
    unsigned char tag = 0;
    if (crypto_secretstream_xchacha20poly1305_pull(&session.in, plain.data(), &plainSize, &tag, body.data(),
                                                   body.size(), nullptr, 0) != 0 ||
        tag != crypto_secretstream_xchacha20poly1305_TAG_MESSAGE || plainSize == 0)
        return admitted ? Reject() : Drop(session, Ending::Malformed);
    plain.resize(plainSize);
    HandlePlain(session, plain);
}

void Link::HandlePlain(Session& session, std::span<const std::uint8_t> plain) {
    using Stage = Session::Stage;
    const auto kind = static_cast<Sealed>(plain[0]);
    const std::span<const std::uint8_t> body = plain.subspan(1);

    if (session.stage == Stage::Streaming) {
        const std::optional<Hello> said = ReadHello(body);
        if (hosting) {
            if (kind != Sealed::Hello || !said) return Drop(session, Ending::Malformed);
            if (!expected || partner) return Drop(session, partner ? Ending::Full : Ending::Refused);
            // A hello that was on its way as the hold-back began is not compared either.
            if (HeldBack()) return Drop(session, Ending::Refused);
            if (!SameCode(said->helpCode, expected->helpCode)) {
                WrongCode(session);
                return Drop(session, Ending::Refused);
            }
            if (said->release != expected->release) return Drop(session, Ending::WrongRelease);
            session.id = nextPeer++;
        } else {
            if (kind != Sealed::Welcome || !said) return Drop(session, Ending::Malformed);
            session.id = kHostPeer;
        }
        session.stage = Stage::Admitted;
        partner = session.id;
        partnerHello = *said;
        // Both sides have their keys now: nothing without the MAC is heard from the other any more.
        if (Tags* keys = TagsOf(session.peer->connectID)) {
            keys->sending = true;
            keys->plain = false;
        }
        if (hosting) SendSealed(session, std::uint8_t(Sealed::Welcome), WriteHello(hello));
        if (events.admitted) events.admitted(session.id, partnerHello);
        return;
    }
    if (session.stage != Stage::Admitted || kind != Sealed::Messages) return Drop(session, Ending::Malformed);

    // Find every message's bounds first, so that a malformed batch delivers nothing.
    std::vector<std::span<const std::uint8_t>> messages;
    std::span<const std::uint8_t> rest = body;
    while (!rest.empty()) {
        const std::optional<std::size_t> length = TakeLength(rest);
        if (!length || *length > kMaxMessage || *length > rest.size()) return Drop(session, Ending::Malformed);
        messages.push_back(rest.first(*length));
        rest = rest.subspan(*length);
    }
    const PeerId from = session.id;
    for (const std::span<const std::uint8_t> message : messages) {
        if (shutdownAsked || !transport || partner != from) return;
        if (events.message) events.message(from, message);
    }
}

void Link::SendSealed(Session& session, std::uint8_t kind, std::span<const std::uint8_t> body) {
    const bool isBatch = kind == std::uint8_t(Sealed::Messages);
    std::vector<std::uint8_t> plain{kind};
    if (isBatch)
        plain.insert(plain.end(), session.batch.begin(), session.batch.end());
    else
        plain.insert(plain.end(), body.begin(), body.end());
    std::vector<std::uint8_t> packet(1 + plain.size() + kSealOverhead);
    packet[0] = std::uint8_t(Packet::Sealed);
    crypto_secretstream_xchacha20poly1305_push(&session.out, packet.data() + 1, nullptr, plain.data(), plain.size(),
                                               nullptr, 0, crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
    enet_peer_send(session.peer, 0, enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
    if (isBatch) session.batch.clear();
}

void Link::Flush() {
    if (!transport) return;
    for (auto& [peer, session] : sessions)
        if (session->stage == Session::Stage::Admitted && !session->batch.empty())
            SendSealed(*session, std::uint8_t(Sealed::Messages), {});
    enet_host_flush(transport);
}

void Link::Drop(Session& session, Ending why) {
    enet_peer_disconnect_now(session.peer, static_cast<enet_uint32>(why));
    Lose(session, why);
}

void Link::Lose(Session& session, Ending why) {
    if (Tags* keys = TagsOf(session.peer->connectID)) {
        keys->gone = true;
        keys->goneMs = enet_time_get();
    }
    const bool admitted = session.stage == Session::Stage::Admitted;
    const PeerId id = session.id;
    sessions.erase(session.peer);
    if (admitted) partner.reset();
    if (!hosting) {
        lastEnding = why;
        Close();
    } else if (admitted) {
        lastEnding = why;
    }
    if (admitted && events.lost) events.lost(id, why);
}

void Link::Reject() {
    ++rejected;
}

Link::Tags* Link::TagsOf(std::uint32_t connection) {
    const auto found = tags.find(connection);
    return found == tags.end() ? nullptr : found->second.get();
}

void Link::StartTags(const Session& session, bool sending) {
    auto keys = std::make_unique<Tags>();
    crypto_kdf_derive_from_key(keys->in, sizeof keys->in, 1, kTagContext, session.receiveKey);
    crypto_kdf_derive_from_key(keys->out, sizeof keys->out, 1, kTagContext, session.sendKey);
    keys->sending = sending;
    tags[session.peer->connectID] = std::move(keys);
}

std::uint32_t Link::Tag(const void* transportBuffers, std::size_t count) {
    const auto* buffers = static_cast<const ENetBuffer*>(transportBuffers);
    // The transport checks a datagram that it received: Intercept has checked it already.
    if (count == 1 && buffers[0].data == checkedData) {
        checkedData = nullptr;
        return checkedTag;
    }
    // It stamps one that it sends: the checksum field holds the connection's id until the tag replaces it.
    const auto* header = static_cast<const std::uint8_t*>(buffers[0].data);
    if (const std::optional<std::size_t> at = TagOffset(header, buffers[0].dataLength); at && servicing) {
        enet_uint32 connection;
        std::memcpy(&connection, header + *at, sizeof connection);
        const Tags* keys = connection ? servicing->TagsOf(connection) : nullptr;
        if (keys && keys->sending) return Mac(keys->out, buffers, count);
    }
    return enet_crc32(buffers, count);
}

bool Link::CheckTag(ENetHost& host) {
    std::uint8_t* data = host.receivedData;
    const std::size_t size = host.receivedDataLength;
    const std::optional<std::size_t> at = TagOffset(data, size);
    const std::uint16_t peerId = at ? PeerIdOf(data) : ENET_PROTOCOL_MAXIMUM_PEER_ID;
    if (!at || (peerId != ENET_PROTOCOL_MAXIMUM_PEER_ID && peerId >= host.peerCount)) {
        Reject();
        return false;
    }
    // A connect names no connection yet; anything else is tagged over the id of the connection that it is for.
    const enet_uint32 connection = peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID ? 0 : host.peers[peerId].connectID;
    const Tags* keys = connection ? TagsOf(connection) : nullptr;
    enet_uint32 said;
    std::memcpy(&said, data + *at, sizeof said);
    std::memcpy(data + *at, &connection, sizeof connection);
    const ENetBuffer whole{.data = data, .dataLength = size};
    const bool sound =
        (keys && Mac(keys->in, &whole, 1) == said) || ((!keys || keys->plain) && enet_crc32(&whole, 1) == said);
    std::memcpy(data + *at, &said, sizeof said);
    if (!sound) {
        Reject();
        return false;
    }
    checkedData = data;
    checkedTag = said;
    return true;
}

void Link::KeepRelay() {
    if (!relay) return;
    const std::uint32_t now = enet_time_get();
    if (lastBindMs != 0 && now - lastBindMs < (relayBound ? kBindKeepMs : kBindRetryMs)) return;
    lastBindMs = now;
    auto datagram = relay::Ask(relay::PublicKeyOf(relay->secret));
    SendToRelay(datagram);
    challengeAwaited = true;
}

void Link::SendToRelay(std::span<std::uint8_t> datagram) {
    ENetAddress address{.host = relayAddress.first, .port = relayAddress.second};
    ENetBuffer buffer{.data = datagram.data(), .dataLength = datagram.size()};
    enet_socket_send(transport->socket, &address, &buffer, 1);
}

void Link::WrongCode(const Session& session) {
    // Through the relay every datagram comes from the relay's address, and only the end that joined there reaches us.
    if (relay) return;
    const std::uint32_t now = enet_time_get();
    std::erase_if(guesses, [&](const auto& entry) {
        return entry.second.shutOut && now - entry.second.shutOutSinceMs >= kShutOutMs;
    });
    ++wrongCodesHeard;
    Guesses& from = guesses[session.peer->address.host];
    if (++from.wrong >= kWrongCodesPerAddress) from = {.wrong = 0, .shutOutSinceMs = now, .shutOut = true};
    // Held back, not closed: a stranger's guesses shall not keep the friend out for longer than the hold-back.
    if (++wrongCodes >= kWrongCodesToHoldBack) {
        wrongCodes = 0;
        heldBackSinceMs = now;
    }
}

bool Link::HeldBack() const {
    return heldBackSinceMs && enet_time_get() - *heldBackSinceMs < kHoldBackMs;
}

bool Link::IsShutOut(std::uint32_t address) const {
    const auto found = guesses.find(address);
    return found != guesses.end() && found->second.shutOut &&
           enet_time_get() - found->second.shutOutSinceMs < kShutOutMs;
}

int Link::Intercept(ENetHost* host, ENetEvent*) {
    const auto found = Hosts().find(host);
    if (found == Hosts().end()) return 0;
    Link& link = *found->second;
    if (!link.relay) {
        // An address that was shut out for its guesses is not answered at all, not even its connect.
        if (link.hosting && link.IsShutOut(host->receivedAddress.host)) return 1;
        return link.CheckTag(*host) ? 0 : 1;
    }
    ENetAddress relayAddress{.host = link.relayAddress.first, .port = link.relayAddress.second};
    // Through the relay, nothing but the relay is heard.
    if (!SameAddress(host->receivedAddress, relayAddress)) {
        link.Reject();
        return 1;
    }
    const std::span<const std::uint8_t> datagram(host->receivedData, host->receivedDataLength);
    // One proof for each ask: what claims to be the relay cannot have this end sign whatever it likes.
    if (const std::optional<relay::Nonce> nonce = relay::ReadChallenge(datagram)) {
        if (std::exchange(link.challengeAwaited, false)) {
            auto proof = relay::Proof(link.relay->secret, *nonce);
            link.SendToRelay(proof);
        }
        return 1;
    }
    const std::optional<std::uint8_t> state = relay::ReadBound(datagram);
    if (!state) return link.CheckTag(*host) ? 0 : 1;
    if (!link.relayBound && !link.hosting && link.sessions.empty()) link.Connect(relayAddress.host, relayAddress.port);
    link.relayBound = true;
    return 1;
}

void PumpLinks() {
    std::vector<Link*> running;
    for (const auto& [host, link] : Hosts())
        if (std::find(running.begin(), running.end(), link) == running.end()) running.push_back(link);
    for (Link* link : running)
        if (std::ranges::any_of(Hosts(), [link](const auto& entry) { return entry.second == link; })) link->Pump();
}

}  // namespace engine::net
