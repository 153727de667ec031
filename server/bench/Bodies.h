#pragma once

namespace server::bench {

/// Many connections that each send all but the last byte of a body as large as a request may carry, and stop.
struct BodiesOptions {
    int connections = 320;
    int addresses = 20;  ///< 127.0.0.201 and on, so that each address may have its share of requests.
};

/// Against a server of its own, of default settings on SQLite: prints the server's memory before the bodies, at its
/// highest while they arrive and wait, and 20 s after they closed, and how a player of another address fared meanwhile.
/// The number of figures over their aims.
int RunUnfinishedBodies(const BodiesOptions& options);

}  // namespace server::bench
