/*
 * Carries the online game between two peers as frames: one byte for the frame kind, then its body.
 * On the host, Spawn, Replicate, Broadcast and Leave turn changes to objects into frames through
 * Send. On the other side Heard either queues a frame until the level is ready or passes it to
 * Apply, which finds the target in the shared object map. Both games need the same call table and
 * the same object ids. Service has to run regularly, as it empties the queue and performs a
 * shutdown requested from inside a callback.
 */
#include "online/OnlineNetwork.h"

#include <unordered_map>

#include "core/GameData.h"
#include "core/OnlineConstants.h"
#include "engine/scene/Scenes.h"
#include "level/PlaceManager.h"
#include "online/OnlineManager.h"
#include "online/OnlineOtherData.h"
#include "online/OnlinePlayerData.h"
#include "online/OnlineWupingData.h"
#include "player/PeoplePlayer.h"

using engine::net::kHostPeer;
using engine::net::PeerId;
using engine::net::WireReader;
using engine::net::WireWriter;

namespace {

// The table is built at its first use, so registration does not depend on the order in which
// globals are initialised.
std::unordered_map<std::uint32_t, OnlineNetwork::Call>& CallTable() {
    static std::unordered_map<std::uint32_t, OnlineNetwork::Call> table;
    return table;
}

std::string_view TemplateOf(NetworkedKind kind) {
    switch (kind) {
        case NetworkedKind::Player: return "Prefab/Online/OnlinePlayer";
        case NetworkedKind::Other: return "Prefab/Online/OnlineOtherData";
        case NetworkedKind::Wuping: return "Prefab/Online/OnlineWupingData";
    }
    return {};
}

/// The partner's copies of the host's object ids stay below this, so that the tags made from them stay short.
constexpr std::int32_t kMaxObjects = 1 << 20;

}  // namespace

OnlineNetwork& OnlineNetwork::Get() {
    static OnlineNetwork network;
    return network;
}

// Runs inside the initialisation of the static in Get(), so nothing called from here may call
// Get() again. The calls are registered before the link's events are wired, so no message can meet
// an empty table.
OnlineNetwork::OnlineNetwork() {
    OnlinePlayerData::AddCalls();
    OnlineWupingData::AddCalls();
    OnlineOtherData::AddCalls();
    Wire();
}

void OnlineNetwork::AddCalls(std::span<const Call> calls) {
    for (const Call& call : calls) {
        // emplace leaves an existing entry alone and reports false, so registering the same
        // component twice throws as well.
        if (!CallTable().emplace(call.id, call).second) {
            throw std::logic_error(std::string("two online calls have the id of ") + call.name);
        }
    }
}

const OnlineNetwork::Call* OnlineNetwork::FindCall(std::uint32_t id) {
    const auto call = CallTable().find(id);
    return call == CallTable().end() ? nullptr : &call->second;
}

std::optional<std::uint32_t> OnlineNetwork::CallId(std::string_view name) {
    // The table is keyed by id, so a name needs a walk through the entries.
    for (const auto& [id, call] : CallTable())
        if (call.name == name) return id;
    return std::nullopt;
}

void OnlineNetwork::Wire() {
    link.events.admitted = [this](PeerId peer, const engine::net::Hello&) { Admitted(peer); };
    link.events.message = [this](PeerId from, std::span<const std::uint8_t> message) { Heard(from, message); };
    link.events.lost = [this](PeerId peer, engine::net::Ending) { Lost(peer); };
}

bool OnlineNetwork::LevelReady() const {
    return PlaceManager::instance && PeoplePlayer::instance && OnlineManager::instance;
}

bool OnlineNetwork::StartHost(std::string_view address, std::uint16_t port) {
    link.Expect(std::nullopt);
    if (!link.IsRunning() && !link.StartHost(address, port)) return false;
    sent = heard = 0;
    localPeer = kHostPeer;
    // A host that starts again with objects still present keeps them; spawning here regardless
    // would give him a second player object.
    if (objects.empty()) Spawn(NetworkedKind::Player, kHostPeer);
    return true;
}

bool OnlineNetwork::StartHostThroughRelay(const engine::net::RelayEnd& relay) {
    link.Expect(std::nullopt);
    if (!link.IsRunning() && !link.StartHostThroughRelay(relay)) return false;
    sent = heard = 0;
    localPeer = kHostPeer;
    if (objects.empty()) Spawn(NetworkedKind::Player, kHostPeer);
    return true;
}

bool OnlineNetwork::StartClient(std::string_view address, std::uint16_t port, engine::net::Hello hello) {
    waiting.clear();
    sent = heard = 0;
    return link.StartClient(address, port, std::move(hello));
}

bool OnlineNetwork::StartClientThroughRelay(const engine::net::RelayEnd& relay, engine::net::Hello hello) {
    waiting.clear();
    sent = heard = 0;
    return link.StartClientThroughRelay(relay, std::move(hello));
}

void OnlineNetwork::Shutdown() {
    shutdownSoon = false;
    link.Shutdown();
    waiting.clear();
    // The local peer is reset after this, so IsOwned still answers for the ending game while the
    // despawn callbacks run.
    DestroyAll();
    localPeer = kHostPeer;
    // The next game numbers its objects afresh, as the partner that joins it will expect.
    nextObject = 1;
}

void OnlineNetwork::DestroyAll() {
    if (destroying) return;
    destroying = true;
    // Leave erases from the member map, which would break a loop over it, so the loop walks a map
    // that was moved out. The destroying flag stops a nested call and keeps Leave from sending a
    // Despawn for each object.
    const auto all = std::exchange(objects, {});
    for (const auto& [id, object] : all) {
        if (!object) continue;
        Leave(*object);
        if (!object->Owner().IsBeingDestroyed()) object->Owner().Destroy();
    }
    destroying = false;
}

void OnlineNetwork::Service() {
    while (!waiting.empty() && LevelReady()) {
        // The message is taken off the queue before it is applied, because a handler may clear the
        // queue. LevelReady is asked again for each message, as applying one can change the
        // level's state.
        const std::vector<std::uint8_t> message = std::move(waiting.front());
        waiting.pop_front();
        if (!Apply(kHostPeer, message)) ++dropped;
    }
    if (shutdownSoon) Shutdown();
}

// The order matters: EnterLevel makes the partner drop its queue and objects, so spawns sent
// earlier would be lost. The newcomer's player is made after the loop because Spawn announces it
// itself; inside the loop's reach it would be sent twice. If the host's player 1 is the sole
// object so far, the partner receives EnterLevel, Spawn 1, Spawn 2.
void OnlineNetwork::Admitted(PeerId peer) {
    if (!link.IsHost()) return;
    WireWriter enter;
    enter.PackedInt(GameData::gameLevel);
    enter.PackedInt(static_cast<std::int32_t>(peer));
    Send(Frame::EnterLevel, enter);
    for (const auto& [id, object] : objects)
        if (object) SendSpawn(*object);
    Spawn(NetworkedKind::Player, peer);
}

void OnlineNetwork::Lost(PeerId peer) {
    if (link.IsHost()) {
        // The objects are collected first, since Leave erases from the map being walked. The
        // host's own objects stay, and his game goes on.
        std::vector<engine::Ref<Networked>> theirs;
        for (const auto& [id, object] : objects)
            if (object && object->owner == peer) theirs.push_back(object);
        for (const auto& object : theirs) {
            Leave(*object);
            object->Owner().Destroy();
        }
        return;
    }
    // The host is gone, and with it the online game.
    waiting.clear();
    DestroyAll();
    // This runs inside one of the link's own events, so closing the link is left to the next
    // Service.
    ShutdownSoon();
}

// Peeks at a call's header without acting on it: the frame byte, the packed object id, then the
// call id. A cut-off header or an unknown id counts as an ordinary message, which matches the
// default in SendCall.
bool OnlineNetwork::IsOnTheClock(std::span<const std::uint8_t> message) {
    if (message.empty() || static_cast<Frame>(message[0]) != Frame::Call) return false;
    WireReader reader(message.subspan(1));
    reader.PackedInt();
    const Call* call = FindCall(reader.UInt32());
    return !reader.Failed() && call && call->onTheClock;
}

void OnlineNetwork::Heard(PeerId from, std::span<const std::uint8_t> message) {
    // Counted before any check, so a message that is refused or queued still balances the sender's
    // count.
    if (!IsOnTheClock(message)) ++heard;
    if (message.empty()) return ++dropped, void();
    // Handled ahead of the queue, because a queued EnterLevel would wait for the very level it is
    // meant to load. Both numbers are checked before anything changes: a level from 1 to 12 and a
    // positive peer.
    if (link.IsClient() && static_cast<Frame>(message[0]) == Frame::EnterLevel) {
        WireReader reader(message.subspan(1));
        const std::int32_t level = reader.PackedInt();
        const std::int32_t peer = reader.PackedInt();
        if (!reader.Done() || level < 1 || level > 12 || peer <= 0) return ++dropped, void();
        localPeer = static_cast<PeerId>(peer);
        // Messages and objects of the previous level mean nothing in the new one, and old ids
        // could collide with the spawns that follow.
        waiting.clear();
        DestroyAll();
        OnlineConstants::OnlineType = OnlineConstants::kSecondPlayer;
        GameData::gameLevel = level;
        GameData::toGamePlay = true;
        engine::Scenes::Load("GamePlayNew");
        return;
    }
    // Until the partner's level runs, everything waits in order.
    if (link.IsClient() && (!waiting.empty() || !LevelReady() || engine::Scenes::IsLoading())) {
        // The bytes are copied because the span does not own them. A message also waits when the
        // level is ready but older ones are still queued; applied at once, it could name an object
        // whose spawn has not been read yet.
        waiting.emplace_back(message.begin(), message.end());
        return;
    }
    if (!Apply(from, message)) ++dropped;
}

bool OnlineNetwork::Apply(PeerId from, std::span<const std::uint8_t> message) {
    if (message.empty()) return false;
    WireReader reader(message.subspan(1));
    const auto frame = static_cast<Frame>(message[0]);
    if (frame == Frame::Call) return ApplyCall(from, reader);
    // Only the host makes, removes and writes objects.
    if (!link.IsClient() || from != kHostPeer) return false;
    switch (frame) {
        case Frame::Spawn: return ApplySpawn(reader);
        case Frame::Despawn: {
            const std::int32_t id = reader.PackedInt();
            const auto object = objects.find(id);
            if (!reader.Done() || object == objects.end()) return false;
            // Leave erases the map entry and invalidates the iterator, so the reference is copied
            // out first.
            const engine::Ref<Networked> gone = object->second;
            Leave(*gone);
            gone->Owner().Destroy();
            return true;
        }
        case Frame::Replicate: {
            const std::int32_t id = reader.PackedInt();
            const auto object = objects.find(id);
            // The object's values still follow, so this tests for a failed read; whether the frame
            // is used up is asked after ReadValues.
            if (reader.Failed() || object == objects.end() || !object->second) return false;
            return object->second->ReadValues(reader) && reader.Done();
        }
        default: return false;
    }
}

bool OnlineNetwork::ApplySpawn(WireReader& reader) {
    const std::int32_t id = reader.PackedInt();
    const std::int32_t kind = reader.PackedInt();
    const std::int32_t owner = reader.PackedInt();
    // Ids run from 1 to 1048575, since 0 marks an object that is not spawned. An id already in use
    // is refused so that a live object is not replaced.
    if (reader.Failed() || id <= 0 || id >= kMaxObjects || owner < 0 || objects.contains(id)) return false;
    if (kind < 1 || kind > 3) return false;
    const engine::Ref<Networked> object =
        engine::Instantiate(TemplateOf(static_cast<NetworkedKind>(kind)))->Get<Networked>();
    object->kind = static_cast<NetworkedKind>(kind);
    object->networkId = id;
    object->owner = static_cast<PeerId>(owner);
    // The values are read before Enter, so OnNetworkSpawn already sees them.
    if (!object->ReadValues(reader) || !reader.Done()) {
        // With the id back at 0 the half-made object no longer passes for spawned, and as it never
        // entered, its destruction leaves the map alone.
        object->networkId = 0;
        object->Owner().Destroy();
        return false;
    }
    Enter(*object);
    return true;
}

bool OnlineNetwork::ApplyCall(PeerId from, WireReader& reader) {
    const std::int32_t id = reader.PackedInt();
    const std::uint32_t callId = reader.UInt32();
    const Call* call = FindCall(callId);
    const auto object = objects.find(id);
    if (reader.Failed() || !call || object == objects.end() || !object->second) return false;
    Networked& target = *object->second;
    if (link.IsHost()) {
        // The partner asks; it never speaks for the host, nor for a player object that is not its own.
        if (!call->isRequest) return false;
        // This ownership test covers player objects. Requests on the other kinds go through, and
        // their handlers judge the sender themselves.
        if (target.kind == NetworkedKind::Player && target.owner != from) return false;
    } else if (call->isRequest || from != kHostPeer) {
        return false;
    }
    // A handler that throws on what a peer sent has refused it; the game goes on.
    try {
        // Surplus bytes after the arguments also make the call count as refused.
        return call->handler(target, reader, {.sender = from}) && reader.Done();
    } catch (const std::exception&) {
        return false;
    }
}

void OnlineNetwork::Request(Networked& target, std::uint32_t callId, const WireWriter& arguments) {
    if (!link.IsRunning() || !target.IsSpawned()) return;
    // The host's request skips the wire, and its handler has run by the time this returns, with
    // kHostPeer as the sender.
    if (link.IsHost()) return RunHere(target, callId, arguments);
    SendCall(target, callId, arguments);
}

void OnlineNetwork::Broadcast(Networked& target, std::uint32_t callId, const WireWriter& arguments) {
    if (!link.IsHost() || !target.IsSpawned()) return;
    // Sent before the local run, so if the handler broadcasts something in turn, the partner
    // receives the two in the order in which the host started them.
    SendCall(target, callId, arguments);
    RunHere(target, callId, arguments);
}

// The layout here, packed object id, call id, raw arguments, is read back by ApplyCall and
// IsOnTheClock; the three have to change together.
void OnlineNetwork::SendCall(Networked& target, std::uint32_t callId, const WireWriter& arguments) {
    WireWriter frame;
    frame.PackedInt(target.networkId);
    frame.UInt32(callId);
    frame.Bytes(arguments.Data());
    const Call* call = FindCall(callId);
    Send(Frame::Call, frame, !call || !call->onTheClock);
}

void OnlineNetwork::RunHere(Networked& target, std::uint32_t callId, const WireWriter& arguments) {
    const Call* call = FindCall(callId);
    // The host parses the same encoded arguments that a partner would, so one handler serves both
    // ways.
    WireReader reader(arguments.Data());
    if (call) call->handler(target, reader, {.sender = kHostPeer});
}

void OnlineNetwork::Replicate(Networked& object) {
    if (!link.IsHost() || !object.IsSpawned()) return;
    WireWriter frame;
    frame.PackedInt(object.networkId);
    object.WriteValues(frame);
    Send(Frame::Replicate, frame);
}

Networked* OnlineNetwork::Spawn(NetworkedKind kind, PeerId owner) {
    if (!link.IsHost()) return nullptr;
    const engine::Ref<Networked> object = engine::Instantiate(TemplateOf(kind))->Get<Networked>();
    object->kind = kind;
    // Ids rise by one and are not reused before Shutdown, so a late frame for a removed object
    // cannot hit a newer one.
    object->networkId = nextObject++;
    object->owner = owner;
    // The partner is told before Enter runs OnNetworkSpawn, so whatever that callback sends about
    // the object finds it already made there.
    SendSpawn(*object);
    Enter(*object);
    return object.Get();
}

void OnlineNetwork::SendSpawn(Networked& object) {
    // With no partner there is nothing to tell; Admitted sends the existing objects when one
    // arrives.
    if (!link.Partner()) return;
    WireWriter frame;
    frame.PackedInt(object.networkId);
    frame.PackedInt(static_cast<std::int32_t>(object.kind));
    frame.PackedInt(static_cast<std::int32_t>(object.owner));
    object.WriteValues(frame);
    Send(Frame::Spawn, frame);
}

void OnlineNetwork::Send(Frame frame, const WireWriter& body, bool counted) {
    std::vector<std::uint8_t> message;
    message.reserve(body.Data().size() + 1);
    message.push_back(static_cast<std::uint8_t>(frame));
    message.insert(message.end(), body.Data().begin(), body.Data().end());
    // A message that has no receiver or exceeds the link's limit is left out of the count, since
    // the other side could not hear it and the two totals would stay apart.
    if (counted && link.Partner() && message.size() <= engine::net::Link::kMaxMessage) ++sent;
    link.Send(message);
}

void OnlineNetwork::Enter(Networked& object) {
    if (object.entered) return;
    object.entered = true;
    // The object is in the map before its spawn callback, so calls made from there can find it.
    objects[object.networkId] = engine::Ref<Networked>(object.GetHandle());
    object.OnNetworkSpawn();
}

// Despawn frames, DestroyAll and OnDestroy all lead here, often two of them for one object. The
// entered flag lets the first do the work and makes the later ones harmless.
void OnlineNetwork::Leave(Networked& object) {
    if (!object.entered) return;
    object.entered = false;
    objects.erase(object.networkId);
    if (link.IsHost() && link.Partner() && !destroying) {
        WireWriter frame;
        frame.PackedInt(object.networkId);
        Send(Frame::Despawn, frame);
    }
    // A lost partner is handled inside destruction, also at the scene's teardown: nothing may escape from it.
    try {
        object.OnNetworkDespawn();
    } catch (const std::exception&) {
    }
}

void Networked::OnDestroy() {
    // Covers objects destroyed by ordinary game code or with their scene: on the host this is what
    // sends the partner the Despawn.
    OnlineNetwork::Get().Leave(*this);
}
