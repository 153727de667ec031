#pragma once

#include <chrono>
#include <cstddef>
#include <span>
#include <vector>

namespace server {

/// How a connection stands when the process nears its limit of open files and must close some.
struct Standing {
    enum class State {
        kMoving,  ///< Its request is still coming, or its reply still being read.
        kIdle,    ///< Kept alive between two requests.
        kBusy,    ///< Its request is being worked on; never closed for room.
    };
    State state = State::kBusy;
    /// Moving: the seconds that what it owes would still take at its rate so far (infinite when nothing came yet).
    double secondsLeft = 0;
    /// Moving: since its request or reply began; idle: since its last reply.
    std::chrono::steady_clock::duration age{};
};

/// Which connections make room, at most `most`, in the order in which they go: first those that owe the most and send
/// it slowest, the ones that would take longest, then those idle longest. A connection that has moved for less than
/// `kYoung` has not shown its rate yet and stays. None when nothing can be closed: then the new connection goes.
std::vector<size_t> ChooseToClose(std::span<const Standing> all, size_t most);

inline constexpr auto kYoung = std::chrono::seconds(1);

}  // namespace server
