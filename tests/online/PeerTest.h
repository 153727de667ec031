#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/Link.h"
#include "engine/net/Wire.h"
#include "online/OnlineNetwork.h"
#include "online/OnlineWupingManager.h"
#include "support/LevelTest.h"

/// The partner link's frames, written by hand as a peer of the test's own says them.
namespace frames {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kEnterLevel = 1, kSpawn = 2, kDespawn = 3, kCall = 4;

inline std::uint32_t CallId(std::string_view name) {
    const std::optional<std::uint32_t> id = OnlineNetwork::CallId(name);
    if (!id) throw std::logic_error("no call is named " + std::string(name));
    return *id;
}

inline Bytes Frame(std::uint8_t kind, const engine::net::WireWriter& body) {
    Bytes message{kind};
    message.insert(message.end(), body.Data().begin(), body.Data().end());
    return message;
}

inline Bytes Call(std::int32_t object, std::string_view call, const engine::net::WireWriter& arguments) {
    engine::net::WireWriter frame;
    frame.PackedInt(object);
    frame.UInt32(CallId(call));
    frame.Bytes(arguments.Data());
    return Frame(kCall, frame);
}

/// A frame about an object, with whatever bytes after its id.
inline Bytes Raw(std::uint8_t kind, std::int32_t object, std::initializer_list<std::uint8_t> rest) {
    engine::net::WireWriter id;
    id.PackedInt(object);
    Bytes message = Frame(kind, id);
    message.insert(message.end(), rest);
    return message;
}

/// A well-formed call on no object: the receiver drops it, so it marks the end of what was sent before it.
inline Bytes Marker() {
    engine::net::WireWriter flag;
    flag.Bool(true);
    return Call(1 << 19, "FaceRightServerRpc", flag);
}

/// The name of the call that a frame carries; empty for any other frame.
inline std::string CallName(const Bytes& message) {
    if (message.empty() || message[0] != kCall) return {};
    engine::net::WireReader reader(std::span(message).subspan(1));
    reader.PackedInt();
    const OnlineNetwork::Call* call = OnlineNetwork::FindCall(reader.UInt32());
    return call ? call->name : std::string();
}

/// The host's heartbeat, each second, and the second player's loss of health, each 30 s of its game.
inline bool IsClockwork(const Bytes& message) {
    const std::string name = CallName(message);
    if (name == "GetTimeClientRpc") return true;
    if (name != "Player2UpdateDataClientRpc") return false;
    engine::net::WireReader reader(std::span(message).subspan(1));
    reader.PackedInt();
    reader.UInt32();
    return reader.Text() == "CutPlayer2Health";
}

/// What a message's bytes come to, so that a table can hold every kind of them.
inline std::string Digest(const std::vector<Bytes>& messages) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const Bytes& message : messages) {
        for (const std::uint8_t byte : message) hash = (hash ^ byte) * 0x100000001b3;
        hash = (hash ^ 0xFF) * 0x100000001b3;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

/// Of the world's deeds, those that either side does alike: thrown things, a plot, a camp built from that record,
/// changed and pulled down, a floor thing and a changed object, each as done on `side`.
inline void DoTheWorldsCommonDeeds(OnlineWupingManager& world, int side, const std::string& campRecord,
                                   engine::Vec3 to) {
    world.PickUpThrowToServer(2, 7, side);
    world.ShowBrokenThrowToServer(1, -10.5f, -15.25f, side);
    world.ShowThrowThingToServer(3, 4, true, to, false, side);
    world.ChangeNituStatusToServer("pin_nitu", {.wpTag = "pin_nitu", .status = 3, .waterDay = 2}, side);
    world.CreateYingdi("pin_camp", campRecord, side);
    world.ChangeYingdiStoreThings("pin_camp", "StartMoveBoat|1,2", side);
    world.DestroyYingdi("pin_camp", side);
    world.PutMoveFloorWupingData("pin_floor", 53, to, 1.25f, side);
    world.RemoveMoveFloorWupingData("pin_floor", to, side);
    world.ChangeObjectServerWupingData("pin_bush", 101, 1, 10, 15, side);
}

}  // namespace frames

/// The game on one end of the partner link, and the test's own link on the other, which says whatever it likes.
class PeerTest : public LevelTest {
protected:
    PeerTest() {
        peer.events.message = [this](engine::net::PeerId, std::span<const std::uint8_t> message) {
            frames::Bytes bytes(message.begin(), message.end());
            // What a host sends on its own clock, whatever is said, is counted apart.
            if (frames::IsClockwork(bytes)) {
                ++clockwork;
            } else {
                heard.push_back(std::move(bytes));
            }
        };
    }
    ~PeerTest() override {
        Network().Shutdown();
        peer.Shutdown();
        Frames(2);
    }

    static OnlineNetwork& Network() { return OnlineNetwork::Get(); }

    /// Pumps both sides until the condition holds, for a few seconds of real time at most.
    bool Until(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Sends one message and waits until the game has dealt with it; `heard` then holds what it sent back.
    void Say(const frames::Bytes& message) {
        heard.clear();
        peer.Send(message);
        const std::size_t before = Network().Dropped();
        peer.Send(frames::Marker());
        ASSERT_TRUE(Until([&] { return Network().Dropped() > before; }));
        // And a moment for an answer to come back.
        const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        Until([&] { return std::chrono::steady_clock::now() > settled; });
    }

    /// How many of the calls heard since the last Say are of that name.
    int Heard(std::string_view call) const {
        return static_cast<int>(std::ranges::count(heard, std::string(call), frames::CallName));
    }

    engine::net::Link peer;
    std::vector<frames::Bytes> heard;
    int clockwork = 0;
};
