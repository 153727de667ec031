/*
 * Checks whom ChooseToClose picks and in what order; it returns indexes into the list it was
 * given, up to the number asked for.
 */
#include <chrono>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "server/Eviction.h"

namespace {

using namespace std::chrono_literals;
using server::Standing;

TEST(EvictionTest, TheSlowestToSendWhatTheyOweGoFirstThenTheIdleLongestAndNeverTheBusyOrTheYoung) {
    using State = Standing::State;
    const Standing all[] = {
        {State::kIdle, 0, 3s},                                             // 0
        {State::kMoving, 40, 6s},                                          // 1
        {State::kBusy, 0, 9s},                                             // 2
        {State::kMoving, std::numeric_limits<double>::infinity(), 200ms},  // 3: just accepted
        {State::kMoving, 900, 2s},                                         // 4
        {State::kIdle, 0, 4s},                                             // 5
        {State::kMoving, std::numeric_limits<double>::infinity(), 3s},     // 6: nothing came
        {State::kMoving, 900, 5s},                                         // 7
    };
    // Among the moving, the larger second value goes first and the longer time settles the tie at
    // 900, so 7 comes before 4. Index 2 is busy and 3 only 200ms old, so asking for eight yields
    // six.
    EXPECT_EQ(server::ChooseToClose(all, 8), (std::vector<size_t>{6, 7, 4, 1, 5, 0}));
    EXPECT_EQ(server::ChooseToClose(all, 2), (std::vector<size_t>{6, 7}));
    const Standing busy[] = {{State::kBusy, 0, 9s}, {State::kMoving, 5, 100ms}};
    EXPECT_TRUE(server::ChooseToClose(busy, 8).empty());
}

}  // namespace
