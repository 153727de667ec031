#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "server/Limits.h"

namespace server {

/// How long what one side of a connection sends may take: all of it must pass by a deadline, something must pass
/// within a grace of the last, and once that grace has passed since the start, on average at least at a least rate,
/// so that a byte trickled now and then holds no connection for long. The connection's strand begins, passes and asks
/// when it is due; the listener may ask from any thread how it stands, when it must choose connections to close.
class RateWatch {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kGrace = std::chrono::seconds(limits::kRateGraceSeconds);
    static constexpr std::uint64_t kLeastRate = limits::kLeastBytesPerSecond;

    /// Watches from `start`; all must have passed by `deadline`, and `owed` bytes are to come as far as is known.
    void Begin(Clock::time_point start, Clock::time_point deadline, std::uint64_t owed);
    /// `bytes` more have passed by `now`; they are no longer owed.
    void Pass(std::uint64_t bytes, Clock::time_point now = Clock::now());
    /// What is still to come, once it is better known.
    void Owe(std::uint64_t bytes) { owed = bytes; }

    /// When what has passed so far falls behind the least rate, or a grace after the last that passed, or the deadline,
    /// whichever is soonest.
    Clock::time_point Due() const;
    /// From any thread: the seconds that what is owed would still take at the rate so far; infinite when nothing has
    /// passed.
    double SecondsLeft(Clock::time_point now) const;
    /// From any thread: how long it has watched.
    Clock::duration Age(Clock::time_point now) const { return now - Clock::time_point(Clock::duration(start)); }

private:
    std::atomic<Clock::rep> start{0};
    std::atomic<std::uint64_t> passed{0}, owed{0};
    Clock::time_point deadline, last;
};

}  // namespace server
