#pragma once

namespace server::bench {

/// Many clients that each ask for the import of the largest backup that the server takes, and read its reply far
/// slower than a reply must be read.
struct ReadersOptions {
    int readers = 32;  ///< From 127.0.0.151 and on, one an address.
};

/// Against a server of its own, of default settings on SQLite: prints how many imports began and how many were turned
/// away, how much the readers read, how soon the server let go of them all, its memory before, at its highest and 20 s
/// after, and how a player of another address fared meanwhile. The number of figures over their aims.
int RunSlowImportReaders(const ReadersOptions& options);

}  // namespace server::bench
