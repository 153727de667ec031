#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace bench {

/// Measurements of one thing. Every figure of an empty set is 0.
class Samples {
public:
    void Add(double value) { values.push_back(value); }
    /// Room for that many at once, so that a long series is not grown by doubling, with copies, while it is measured.
    void Reserve(size_t count) { values.reserve(count); }

    double Mean() const { return values.empty() ? 0 : std::reduce(values.begin(), values.end()) / values.size(); }
    double Median() const { return Percentile(50); }
    double Max() const { return Percentile(100); }
    double Percentile(size_t percent) const {
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * percent / 100];
    }

private:
    std::vector<double> values;
};

/// The mean and the largest of measurements that are not kept: a figure of every frame costs the bench memory that
/// it would count as the game's.
class Tally {
public:
    void Add(double value) {
        sum += value;
        largest = count++ == 0 ? value : std::max(largest, value);
    }

    double Mean() const { return count == 0 ? 0 : sum / count; }
    double Max() const { return largest; }

private:
    double sum = 0, largest = 0;
    size_t count = 0;
};

}  // namespace bench
