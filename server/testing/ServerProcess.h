#pragma once

#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace server::testing {

/// A velunder-server of the same build, started with `arguments` on a free port of 127.0.0.1; stopped when this
/// ends. Throws std::runtime_error when it does not come up.
class ServerProcess {
public:
    /// Given `openFiles`, the system lets the process open no more files than that, as a small machine would. Given
    /// `logFile`, what the server logs goes there rather than to this process's standard error.
    explicit ServerProcess(const std::vector<std::string>& arguments, int openFiles = 0,
                           const std::string& logFile = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;

    /// Ends in "PellwickService/".
    const std::string& Url() const { return url; }
    int Port() const { return port; }
    pid_t Pid() const { return child; }
    /// At once, as a crash would.
    void Kill();
    /// As the system asks a service to stop: SIGTERM, then waits for the end. Its exit status; -1 when a signal ended
    /// it.
    int Terminate();

private:
    pid_t child = -1;
    std::string url;
    int port = 0;
};

/// A program of the same build folder as the one that runs.
std::string ProgramBeside(const std::string& name);

/// Runs a velunder-server of the same build with `arguments` to its end: its exit status (-1 when it did not exit of
/// itself) and all that it printed.
std::pair<int, std::string> RunServer(const std::vector<std::string>& arguments);

}  // namespace server::testing
