#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/RelayWire.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetEvent ENetEvent;

namespace engine::net {

/// Who sent a message: the host is always 0, each partner that the host admits gets the next number.
using PeerId = std::uint32_t;
inline constexpr PeerId kHostPeer = 0;

/// What a joining game says of itself, inside the encrypted handshake.
struct Hello {
    static constexpr std::size_t kMaxHelpCode = 32;

    std::string helpCode;  ///< The code under which the host registered its game.
    std::int32_t release = 0;
    std::int32_t accountId = 0;  ///< 0 without an account.
};

/// Why a connection ended, as the side that did not end it learns it.
enum class Ending : std::uint32_t {
    None,
    Quit,          ///< The other side shut down.
    TimedOut,      ///< Nothing heard for kTimeoutMs.
    Refused,       ///< The host is not admitting, or the help code is wrong.
    WrongRelease,  ///< The two games are of different releases.
    Full,          ///< The host has its partner already.
    Malformed,     ///< A frame that does not decrypt or parse.
    Unreachable,   ///< No answer to connecting or binding.
};

/// The address of the relay and the secret with which one end of an allocation proves itself there.
struct RelayEnd {
    std::string host;
    std::uint16_t port = 0;
    relay::Secret secret{};
};

/// The partner link: one reliable ordered stream of messages between a host and one partner, over UDP on the local
/// network or through the relay, encrypted end to end. Messages of any size and number are split, queued and joined
/// by the transport, so none is dropped; each is delivered whole and in order, or the connection ends.
///
/// The host admits nobody until Expect names the help code and release it waits for, and then one partner whose
/// encrypted hello matches; everyone else is dropped with a reason. Anything malformed drops its sender. On the local
/// network the code is short, so guesses at it are bounded: an address that said a few wrong codes is not answered
/// for a while, and wrong codes from many addresses hold every join back for a minute, the true code's too, after
/// which the game takes joins again by itself. So at most kWrongCodesToHoldBack codes a minute are compared, and a
/// stranger's burst keeps the friend out for a minute at most.
///
/// Each datagram is tagged with a MAC once both sides have their keys, so that one that anybody else made is dropped
/// and counted before the transport reads it; nothing that a stranger sends ends a session, only silence does.
///
/// Main thread only. Pump it every frame, whatever the time scale: it keeps the connection alive on real time and
/// delivers what arrived. Events are called from inside Pump. Survives scene loads; owned by whoever started it.
class Link {
public:
    static constexpr std::uint16_t kLanPort = 7777;
    /// Carried by the transport's connect, so that a stray program is told apart from a game at once.
    static constexpr std::uint32_t kProtocol = 0x564C4E31;
    static constexpr std::uint32_t kTimeoutMs = 30000;
    /// A connection that has not said hello by then is dropped.
    static constexpr std::uint32_t kHandshakeMs = 10000;
    /// One message at most; a larger one is the sender's fault and drops it.
    static constexpr std::size_t kMaxMessage = 1 << 20;
    /// Wrong help codes after which the host hears nothing from that address for kShutOutMs.
    static constexpr int kWrongCodesPerAddress = 3;
    static constexpr std::uint32_t kShutOutMs = 5 * 60 * 1000;
    /// Wrong help codes, from whatever addresses, after which every join is refused for kHoldBackMs. The count starts
    /// afresh when the hold-back ends.
    static constexpr int kWrongCodesToHoldBack = 10;
    static constexpr std::uint32_t kHoldBackMs = 60 * 1000;

    struct Events {
        /// On the host: a partner was admitted. On a client: the host admitted it (the peer is kHostPeer).
        std::function<void(PeerId, const Hello&)> admitted;
        std::function<void(PeerId, std::span<const std::uint8_t>)> message;
        /// An admitted connection ended. Not called for one's own Shutdown.
        std::function<void(PeerId, Ending)> lost;
    };

    Link();
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    Events events;
    /// Silence after which a connection ends; set before starting. Tests shorten it.
    std::uint32_t timeoutMs = kTimeoutMs;
    /// The address that a client sends from; empty for whichever the system picks. Tests give each its own.
    std::string localAddress;

    /// Listens on `address` ("0.0.0.0" for every one); port 0 takes any free port. False when it cannot bind.
    bool StartHost(std::string_view address, std::uint16_t port = kLanPort);
    /// Listens through the relay: binds the host's end there, and keeps it bound while running.
    bool StartHostThroughRelay(const RelayEnd& relay);
    bool StartClient(std::string_view address, std::uint16_t port, Hello hello);
    /// Binds the joining end at the relay, then connects through it.
    bool StartClientThroughRelay(const RelayEnd& relay, Hello hello);

    /// What the host admits; none admits nobody. `accountId` is not compared. A new one ends a hold-back, and counts
    /// wrong codes afresh.
    void Expect(std::optional<Hello> expected);
    /// Tells the partner, waits a moment for it to hear, and closes. Safe to call when stopped, and from an event.
    void Shutdown();
    /// Services the transport and calls the events. Does nothing when stopped.
    void Pump();
    /// Queues a message to the partner (on the host) or the host (on a client). Nothing without one.
    void Send(std::span<const std::uint8_t> message);

    bool IsRunning() const { return transport != nullptr; }
    bool IsHost() const { return IsRunning() && hosting; }
    bool IsClient() const { return IsRunning() && !hosting; }
    bool IsListening() const { return IsHost(); }
    /// A started host counts as connected, as does a client once admitted.
    bool IsConnected() const { return IsHost() || (IsClient() && partner.has_value()); }
    /// The admitted other side: the partner's id on the host, kHostPeer on a client.
    std::optional<PeerId> Partner() const { return partner; }
    /// What the partner said in its hello (the host's own on a client).
    const Hello& PartnerHello() const { return partnerHello; }
    /// The port this side listens or sends from; 0 when stopped.
    std::uint16_t Port() const;
    /// Why the last connection of this side ended or was refused.
    Ending LastEnding() const { return lastEnding; }
    /// True once the relay answered this side's bind.
    bool RelayBound() const { return relayBound; }
    /// Datagrams and packets that failed their check and were dropped, since this side last started.
    std::uint64_t Rejected() const { return rejected; }
    /// True while wrong codes from many addresses hold joins back.
    bool HeldBack() const;
    /// Help codes that were compared and found wrong, since this side last started.
    std::uint64_t WrongCodes() const { return wrongCodesHeard; }

    /// UDP payload bytes, the transport's own included, since this side last started.
    struct Traffic {
        std::uint64_t sent = 0, received = 0;
    };
    Traffic Carried() const;

private:
    struct Session;
    struct Tags;
    class Servicing;
    /// How long a session's keys outlive it, for the transport's last acknowledgements.
    static constexpr std::uint32_t kTagsKeptMs = 10000;

    bool Open(const char* address, std::uint16_t port, std::size_t peers);
    void Close();
    /// A client's one connection; the address in network order.
    bool Connect(std::uint32_t address, std::uint16_t port);
    void Handle(const ENetEvent& event);
    void HandleData(Session& session, std::span<const std::uint8_t> packet);
    void HandlePlain(Session& session, std::span<const std::uint8_t> plain);
    void SendKey(Session& session);
    void SendSealed(Session& session, std::uint8_t kind, std::span<const std::uint8_t> body);
    void Flush();
    void Drop(Session& session, Ending why);
    void Lose(Session& session, Ending why);
    /// Asks the relay to bind this end, again and again until it is bound, and then now and then to keep it.
    void KeepRelay();
    void SendToRelay(std::span<std::uint8_t> datagram);
    void Reject();
    Tags* TagsOf(std::uint32_t connection);
    /// Derives the keys of the session's datagram tags; `sending` when the other side has its keys already.
    void StartTags(const Session& session, bool sending);
    /// The transport's checksum: the tag of a datagram that it sends, or what Intercept found on one it received.
    static std::uint32_t Tag(const void* buffers, std::size_t count);
    /// Checks the tag of the datagram that the transport has just received; false drops it.
    bool CheckTag(ENetHost& host);
    /// Counts a wrong help code from the session's address, and shuts that address out or holds joins back.
    void WrongCode(const Session& session);
    bool IsShutOut(std::uint32_t address) const;
    /// Moves the transport's counters into `carried` before they can overflow.
    void Count();
    Session* SessionOf(ENetPeer* peer);
    static int Intercept(ENetHost* host, ENetEvent* event);

    ENetHost* transport = nullptr;
    bool hosting = false;
    bool pumping = false;
    bool shutdownAsked = false;
    std::optional<Hello> expected;
    Hello hello, partnerHello;
    std::optional<PeerId> partner;
    PeerId nextPeer = 1;
    Ending lastEnding = Ending::None;
    std::map<ENetPeer*, std::unique_ptr<Session>> sessions;
    std::map<std::uint32_t, std::unique_ptr<Tags>> tags;  ///< By the connection's id.
    std::uint64_t rejected = 0;
    struct Guesses {
        int wrong = 0;
        std::uint32_t shutOutSinceMs = 0;
        bool shutOut = false;
    };
    std::map<std::uint32_t, Guesses> guesses;  ///< By address, in network order.
    int wrongCodes = 0;                        ///< Since the game was last opened or last held back.
    std::optional<std::uint32_t> heldBackSinceMs;
    std::uint64_t wrongCodesHeard = 0;

    std::optional<RelayEnd> relay;
    std::pair<std::uint32_t, std::uint16_t> relayAddress;  ///< Resolved once: host in network order, port.
    bool relayBound = false;
    bool challengeAwaited = false;
    std::uint32_t lastBindMs = 0;
    std::uint32_t startedMs = 0;
    Traffic carried;
};

/// Pumps every running link; the engine calls it at the start of each frame.
void PumpLinks();

}  // namespace engine::net
