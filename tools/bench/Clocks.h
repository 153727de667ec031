#pragma once

#include <ctime>

namespace bench {

/// Milliseconds on one of the system's clocks since it was made.
template <clockid_t clock>
class Stopwatch {
public:
    static double Now() {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }
    double Elapsed() const { return Now() - start; }

private:
    double start = Now();
};

/// Its `Now` is the same in every process.
using WallTime = Stopwatch<CLOCK_MONOTONIC>;
/// These two leave out the time in which other programs had the processor.
using ThreadTime = Stopwatch<CLOCK_THREAD_CPUTIME_ID>;
using ProcessTime = Stopwatch<CLOCK_PROCESS_CPUTIME_ID>;

}  // namespace bench
