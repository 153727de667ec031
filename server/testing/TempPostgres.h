#pragma once

#include <filesystem>
#include <string>

namespace server::testing {

/// A PostgreSQL server of its own in a temporary folder, on 127.0.0.1 and a free port, run as an ordinary user when
/// this process is root; stopped and removed when this ends. Throws std::runtime_error when PostgreSQL is not
/// installed or does not start.
class TempPostgres {
public:
    /// Without durability, a commit does not wait for the disk: for tests, which never lose power.
    explicit TempPostgres(bool durable = false);
    ~TempPostgres();
    TempPostgres(const TempPostgres&) = delete;

    /// A database of its own, empty, and how to reach it.
    std::string NewDatabase();

private:
    void Start(const std::filesystem::path& programs, bool durable);
    std::string Conninfo(const std::string& database) const;

    std::filesystem::path folder;
    int port = 0;
    int databases = 0;
    bool running = false;
};

/// A TCP port on 127.0.0.1 that nothing listens on just now.
int FreePort();

}  // namespace server::testing
