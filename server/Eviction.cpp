/*
 * Picks the connections to close from a snapshot of their standings and returns indices into it,
 * so the caller must keep its own list in the same order.
 */
#include "server/Eviction.h"

#include <algorithm>
#include <tuple>

namespace server {

std::vector<size_t> ChooseToClose(std::span<const Standing> all, size_t most) {
    std::vector<size_t> chosen;
    for (size_t i = 0; i < all.size(); ++i) {
        const Standing& one = all[i];
        if ((one.state == Standing::State::kMoving && one.age >= kYoung) || one.state == Standing::State::kIdle) {
            chosen.push_back(i);
        }
    }
    // The moving before the idle; among the moving the slowest, and of equally slow ones the oldest.
    const auto first = [&](size_t a, size_t b) {
        const Standing &x = all[a], &y = all[b];
        const bool xMoving = x.state == Standing::State::kMoving, yMoving = y.state == Standing::State::kMoving;
        const double xLeft = xMoving ? x.secondsLeft : 0, yLeft = yMoving ? y.secondsLeft : 0;
        // Tuples compare left to right and the greater goes first: moving with 30 s left, moving
        // with 5 s left, idle for 4 s, idle for 1 s.
        return std::tuple(xMoving, xLeft, x.age) > std::tuple(yMoving, yLeft, y.age);
    };
    const size_t count = std::min(most, chosen.size());
    std::partial_sort(chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(count), chosen.end(), first);
    chosen.resize(count);
    return chosen;
}

}  // namespace server
