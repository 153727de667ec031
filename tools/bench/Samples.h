#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace bench {

/// Measurements of one thing. Every figure of an empty set is 0.
class Samples {
public:
    void Add(double value) { values.push_back(value); }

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

}  // namespace bench
