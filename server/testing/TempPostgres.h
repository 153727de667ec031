#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace server::testing {

/// A TCP port on 127.0.0.1 that nothing listens on just now.
int FreePort();

/// A PostgreSQL server of its own in a temporary folder, on 127.0.0.1 and a free port, run as an ordinary user when
/// this process is root; stopped and removed when this ends, or when this process ends however it ends (a watch of its
/// own, which outlives a crash or a kill, then does it). Throws std::runtime_error, with the server's own words, when
/// PostgreSQL is not installed or does not start.
class TempPostgres {
public:
    /// Without durability, a commit does not wait for the disk: for tests, which never lose power. A port found free
    /// can be taken by another program before the server binds it; then the server is started on the next one found.
    explicit TempPostgres(bool durable = false, std::function<int()> findPort = FreePort);
    ~TempPostgres();
    TempPostgres(const TempPostgres&) = delete;

    /// A database of its own, empty, and how to reach it.
    std::string NewDatabase();
    const std::filesystem::path& Folder() const { return folder; }

private:
    void Start(const std::filesystem::path& programs, bool durable, const std::function<int()>& findPort);
    void Watch(const std::filesystem::path& programs);
    void End();
    std::string Conninfo(const std::string& database) const;

    std::filesystem::path folder;
    int port = 0;
    int databases = 0;
    /// The watch's process, and the end of a pipe that only this process holds: the watch stops the server and
    /// removes the folder once it reads the pipe's end.
    int watchPid = -1;
    int watchPipe = -1;
};

}  // namespace server::testing
