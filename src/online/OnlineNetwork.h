#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/net/Link.h"
#include "engine/net/Wire.h"
#include "engine/scene/Component.h"

class Networked;

/// The three kinds of networked object, each made from its own template on both sides.
enum class NetworkedKind : std::uint8_t { Player = 1, Other = 2, Wuping = 3 };

/// How one call reached its handler.
struct CallContext {
    /// The true sender: kHostPeer for the host's own calls and for everything a client hears.
    engine::net::PeerId sender = engine::net::kHostPeer;
};

/// The game's side of online play: the one partner link, which outlives the scenes, and the networked objects that
/// ride on it. A call is a request addressed to the host, or a broadcast that the host sends to both games; each goes
/// out as the object's id, the call's id and its arguments in the wire forms of `engine::net::WireWriter`. The host
/// runs its own requests and its own copy of a broadcast at once, inside the call.
///
/// The host spawns every object; its spawn carries the object's replicated values, so a partner's copy starts with
/// them. A partner that connects is taken into the host's level, and what arrives before that level's managers
/// exist waits for them. Main thread only.
class OnlineNetwork {
public:
    /// Reads the arguments and acts; false when they do not parse, and then nothing was changed.
    using Handler = bool (*)(Networked& target, engine::net::WireReader& arguments, const CallContext& context);

    struct Call {
        const char* name;
        std::uint32_t id;
        bool isRequest;  ///< A request goes to the host; a broadcast comes from it.
        Handler handler;
        /// Sent on a game's own clock, whatever the players do (the heartbeat, the day, the kept character): not
        /// counted in Sent() and Heard(), so that two games that the players leave quiet come to agree.
        bool onTheClock = false;
    };

    static OnlineNetwork& Get();

    /// Adds a component's calls to the one table, once, at start-up. A repeated id is a fault of the build.
    static void AddCalls(std::span<const Call> calls);
    static const Call* FindCall(std::uint32_t id);
    /// The id of the call of that name; none for a name that no component has.
    static std::optional<std::uint32_t> CallId(std::string_view name);

    engine::net::Link link;

    bool IsRunning() const { return link.IsRunning(); }
    bool IsHost() const { return link.IsHost(); }
    bool IsClient() const { return link.IsClient(); }
    /// This side's peer: kHostPeer on the host, the number that the host gave it on a partner.
    engine::net::PeerId LocalPeer() const { return localPeer; }

    /// Listens, and makes the host's own player object in the running level. The partner is admitted only once
    /// Expect names the help code.
    bool StartHost(std::string_view address, std::uint16_t port);
    bool StartHostThroughRelay(const engine::net::RelayEnd& relay);
    bool StartClient(std::string_view address, std::uint16_t port, engine::net::Hello hello);
    bool StartClientThroughRelay(const engine::net::RelayEnd& relay, engine::net::Hello hello);
    /// Tells the partner, and destroys every networked object, whose destroy callbacks then run on this side too.
    void Shutdown();
    /// A shutdown at the end of this frame's work, for callers inside a handler or a destroy callback.
    void ShutdownSoon() { shutdownSoon = true; }

    /// Sends a request, or runs it at once on the host. Nothing when stopped.
    void Request(Networked& target, std::uint32_t callId, const engine::net::WireWriter& arguments);
    /// The host sends it to the partner and runs its own copy at once. Nothing when stopped or on a partner.
    void Broadcast(Networked& target, std::uint32_t callId, const engine::net::WireWriter& arguments);
    /// The host sends an object's replicated values again after it wrote one.
    void Replicate(Networked& object);

    /// Makes a networked object of the running level on both sides. Host only.
    Networked* Spawn(NetworkedKind kind, engine::net::PeerId owner);

    /// Called by a networked object as it begins and as it goes.
    void Enter(Networked& object);
    void Leave(Networked& object);

    /// The level's managers exist: what waited for them is applied. Then the deferred shutdown, if any.
    void Service();

    /// Messages waiting for the partner's level to load.
    std::size_t Waiting() const { return waiting.size(); }
    /// Calls and frames dropped as malformed, foreign or misdirected since the start.
    std::size_t Dropped() const { return dropped; }
    /// Messages that went to the other side, and that came from it, since this side started, but for the calls on
    /// the clock: once both players are quiet, what one sent the other heard.
    std::size_t Sent() const { return sent; }
    std::size_t Heard() const { return heard; }

private:
    enum class Frame : std::uint8_t { EnterLevel = 1, Spawn = 2, Despawn = 3, Call = 4, Replicate = 5 };

    OnlineNetwork();
    void Wire();
    void Admitted(engine::net::PeerId peer);
    void Lost(engine::net::PeerId peer);
    void Heard(engine::net::PeerId from, std::span<const std::uint8_t> message);
    /// False when the frame was refused; the caller counts it.
    bool Apply(engine::net::PeerId from, std::span<const std::uint8_t> message);
    bool ApplyCall(engine::net::PeerId from, engine::net::WireReader& reader);
    bool ApplySpawn(engine::net::WireReader& reader);
    void SendSpawn(Networked& object);
    void Send(Frame frame, const engine::net::WireWriter& body, bool counted = true);
    void SendCall(Networked& target, std::uint32_t callId, const engine::net::WireWriter& arguments);
    /// The host's own run of a call, as from itself.
    void RunHere(Networked& target, std::uint32_t callId, const engine::net::WireWriter& arguments);
    static bool IsOnTheClock(std::span<const std::uint8_t> message);
    void DestroyAll();
    bool LevelReady() const;

    std::map<std::int32_t, engine::Ref<Networked>> objects;
    std::int32_t nextObject = 1;
    engine::net::PeerId localPeer = engine::net::kHostPeer;
    std::deque<std::vector<std::uint8_t>> waiting;
    bool shutdownSoon = false;
    bool destroying = false;
    std::size_t dropped = 0;
    std::size_t sent = 0, heard = 0;
};

/// A component that exists on both sides of an online game, under one id.
class Networked : public engine::Component {
public:
    NetworkedKind Kind() const { return kind; }
    std::int32_t NetworkId() const { return networkId; }
    engine::net::PeerId OwnerPeer() const { return owner; }
    /// The instance belongs to this side's player.
    bool IsOwned() const { return owner == OnlineNetwork::Get().LocalPeer(); }
    bool IsSpawned() const { return networkId != 0; }

    /// Its replicated values, in a fixed order; the host writes, the partner reads.
    virtual void WriteValues(engine::net::WireWriter&) const {}
    /// False when they do not parse; nothing is changed then.
    virtual bool ReadValues(engine::net::WireReader&) { return true; }
    /// After the spawn on both sides, once the values are there.
    virtual void OnNetworkSpawn() {}
    /// As the object goes, also at the end of the online game and at the scene's teardown.
    virtual void OnNetworkDespawn() {}

    void OnDestroy() override;

private:
    friend class OnlineNetwork;
    NetworkedKind kind = NetworkedKind::Player;
    std::int32_t networkId = 0;
    engine::net::PeerId owner = engine::net::kHostPeer;
    bool entered = false;
};
