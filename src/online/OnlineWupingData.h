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

/// The networked object of the world, which the host makes: the join snapshot, world objects, animals and locks. Its
/// messages are in online/WupingMessages.h.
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

    /// The join snapshot, in its fixed order of groups, once: a partner joins once, and a second would double his
    /// world.
    void SendSnapshotOnce();

    /// Written by the host only.
    std::vector<OnlineSyncTagLock> nameTagLocks;

private:
    void SendSnapshot();

    bool snapshotSent = false;
};
