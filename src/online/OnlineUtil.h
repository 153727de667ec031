#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/AccountRecords.h"
#include "engine/net/Link.h"
#include "engine/scene/Sequence.h"

namespace OnlineUtil {

/// Stops the partner link, if it runs; the host's role goes back to offline, the second player keeps his.
void ShutDownOnline();
/// This machine's IPv4 addresses for the partner: the address setting when it is set, else the first 192.168.
/// address alone, else every other one joined by "#"; loopback never counts. Empty when there is none.
std::string GetLocalIp();

}  // namespace OnlineUtil

/// The relay of the game server, whose calls a board polls once a frame until `done`.
namespace RelayUtil {

struct Task {
    bool done = false;
    std::optional<RelayServerData> data;  ///< None when a step failed.
};

/// Signs in once a run, then allocates a pair for one partner and its join code.
engine::Sequence AllocateRelayServerAndGetJoinCode(std::shared_ptr<Task> task);
/// Signs in once a run, then takes the partner's end of the pair of a join code.
engine::Sequence JoinRelayServerFromJoinCode(std::string joinCode, std::shared_ptr<Task> task);
/// The end of the link that a reply names; none for a reply that does not make one.
std::optional<engine::net::RelayEnd> EndOf(const RelayServerData& data);

}  // namespace RelayUtil
