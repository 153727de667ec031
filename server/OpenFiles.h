#pragma once

#include <atomic>
#include <chrono>

namespace server {

/// How many more files this process may open before it reaches its limit. The system's count of its descriptors is
/// taken at most every `kRecount`, since it costs a walk over all of them, and the connections that open and close in
/// between are counted as they go. `Left` on one thread at a time; `Opened` and `Closed` from any.
class OpenFiles {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kRecount = std::chrono::milliseconds(100);

    explicit OpenFiles(int limit) : limit(limit) {}

    void Opened() { ++connections; }
    void Closed() { --connections; }
    int Left(Clock::time_point now = Clock::now());

private:
    const int limit;
    std::atomic<int> connections = 0;
    int counted = 0, connectionsWhenCounted = 0;
    Clock::time_point countedAt;
    bool everCounted = false;
};

}  // namespace server
