/*
 * Keeps what has passed and what is owed since `Begin`, and derives from them both a due time and
 * an estimate of the time left.
 */
#include "server/RateWatch.h"

#include <algorithm>
#include <limits>

namespace server {

void RateWatch::Begin(Clock::time_point from, Clock::time_point due, std::uint64_t bytes) {
    start = from.time_since_epoch().count();
    deadline = due;
    last = from;
    passed = 0;
    owed = bytes;
}

void RateWatch::Pass(std::uint64_t bytes, Clock::time_point now) {
    // An empty pass must not renew the grace that runs from `last`.
    if (bytes == 0) return;
    passed += bytes;
    last = now;
    // Stops at 0 when more passes than was owed, where an unsigned subtraction would wrap.
    owed = owed > bytes ? owed - bytes : 0;
}

RateWatch::Clock::time_point RateWatch::Due() const {
    // Each byte that has passed earns the time that it takes at the least rate.
    const auto earned = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(passed.load())) / kLeastRate;
    // At a least rate of 1000 bytes a second, 5000 bytes would move this 5 seconds later.
    const Clock::time_point behind = Clock::time_point(Clock::duration(start)) + kGrace + earned;
    return std::min({deadline, behind, last + kGrace});
}

double RateWatch::SecondsLeft(Clock::time_point now) const {
    const std::uint64_t done = passed;
    if (done == 0) return std::numeric_limits<double>::infinity();
    const double seconds = std::max(std::chrono::duration<double>(Age(now)).count(), 1e-3);
    // 100 bytes in 2 seconds with 300 still owed give 300 * 2 / 100 = 6 seconds.
    return static_cast<double>(owed.load()) * seconds / static_cast<double>(done);
}

}  // namespace server
