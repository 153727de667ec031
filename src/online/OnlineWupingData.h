#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "online/Messages.h"
#include "online/OnlineNetwork.h"

/// One held lock: the side that took it, and the tag, cut to 29 bytes.
struct OnlineSyncTagLock {
    int onlineType = 0;
    std::string nameTag;

    /// Whoever holds it: a tag is locked or not.
    bool operator==(const OnlineSyncTagLock& other) const { return nameTag == other.nameTag; }
};

/// The networked object of the world, which the host makes: the join snapshot, world objects, animals and locks.
/// Each request goes to the host, whose body calls the paired broadcast or acts itself; a broadcast that carries an
/// `onlineType` is applied by the other side only, or by the asker only for a lock's answer.
class OnlineWupingData : public engine::Singleton<OnlineWupingData, Networked> {
public:
    /// More locks than a partner could ever hold at once; the replicated copy refuses a longer list.
    static constexpr std::size_t kMaxLocks = 1024;

    static void AddCalls();

    void OnStart() override;
    void WriteValues(engine::net::WireWriter& values) const override;
    bool ReadValues(engine::net::WireReader& values) override;

    /// Whether the list, or on the second player its copy, holds the tag; the holder is not compared.
    bool CheckCaijiTagForbidden(std::string_view tag, int onlineType = 0) const;
    /// The host's list is emptied; elsewhere nothing.
    void ClearNameTagLocks();

    /// Sends one of the world's messages (online/WupingMessages.h) to the host, which acts and passes it on.
    template <class M>
    void Announce(const M& message) {
        messages::Request(*this, message);
    }

    // The host's part of the locks.
    /// True when the lock was free and is now the asker's.
    bool TakeLock(std::string_view tag, int onlineType);
    /// Frees the tag, whoever holds it.
    void ReleaseLock(std::string_view tag);

    /// The second player asks for the host's world once his level has started.
    void WantLoadServerWupingDataServerRpc();

    /// Written by the host only.
    std::vector<OnlineSyncTagLock> nameTagLocks;

private:
    struct Handlers;
    friend struct Handlers;

    template <class... Arguments>
    void Ask(std::uint32_t callId, const Arguments&... arguments);
    /// The join snapshot, in its fixed order of groups.
    void SendSnapshot();
    /// The snapshot went out: a partner joins once, and a second request would double his world.
    bool snapshotSent = false;
};
