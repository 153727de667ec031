/*
 * Gathers how long requests took and how many failed, from many threads at once, and turns them
 * into printed figures. Add is called by the working threads, and the summaries read what it
 * stored. Each public method that touches the latencies takes the mutex for itself, so Print calls
 * Count and P99 without holding it: the mutex is not recursive.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace server::bench {

inline double Milliseconds(std::chrono::steady_clock::duration took) {
    return std::chrono::duration<double, std::milli>(took).count();
}

/// The latencies of one kind of request, from every thread.
class Figures {
public:
    void Add(double milliseconds, bool ok) {
        const std::scoped_lock lock(mutex);
        latencies.push_back(milliseconds);
        failures += ok ? 0 : 1;
    }
    void Print(const std::string& name, double seconds, int requestsEach) {
        std::cout << fmt::format(
            "{}.per_second {:.0f}\n{}.requests_per_second {:.0f}\n{}.p99_ms {:.1f}\n{}.failed {}\n", name,
            Count() / seconds, name, Count() * requestsEach / seconds, name, P99(), name, failures);
    }
    double P99() {
        const std::scoped_lock lock(mutex);
        // Sorts the stored latencies in place, so their order of arrival is gone afterwards. With
        // 300 samples the index is 297, the third slowest.
        std::ranges::sort(latencies);
        return latencies.empty() ? 0 : latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    }
    double Slowest() {
        const std::scoped_lock lock(mutex);
        return latencies.empty() ? 0 : std::ranges::max(latencies);
    }
    size_t Count() {
        const std::scoped_lock lock(mutex);
        return latencies.size();
    }
    int Failures() const { return failures; }

private:
    std::mutex mutex;
    std::vector<double> latencies;
    int failures = 0;
};

}  // namespace server::bench
