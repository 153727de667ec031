#pragma once

#include <string>

namespace server::bench {

/// The crowds that one server process of default settings on SQLite must serve at once.
struct CrowdOptions {
    int players = 2000;       ///< Kept alive, a request each every 10 s.
    int seconds = 30;         ///< How long the players and the household play.
    int trickling = 1000;     ///< Connections from 60 addresses that send their heads a byte a second.
    int household = 40;       ///< Players behind one address, kept alive, a request each every 5 s.
    int signIns = 1024;       ///< Connections from 64 addresses that sign in to one account every second, beside
    int signInPlayers = 300;  ///< players who ask every 2 s.
    std::string only;         ///< The one crowd to play, by name ("shared", "bodies", "stop", "rush"); all when empty.
};

/// Prints one "name value" line per figure of each crowd: the memory of the process holding every player's idle
/// connection, then the players, the trickling heads beside ordinary requests from another address, the household,
/// the players beside a flood of sign-ins, and requests framed two ways at once, against one server; then, each against
/// a server of its own, players beside bodies that trickle at a small limit of open files, SIGTERM while a body
/// trickles, and 2,000 clients that ask as fast as they can. The number of requests and crowds that failed.
int RunCrowds(const CrowdOptions& options);

}  // namespace server::bench
