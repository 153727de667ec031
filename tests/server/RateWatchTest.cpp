#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "server/RateWatch.h"

namespace {

using namespace std::chrono_literals;
using server::RateWatch;
using Clock = RateWatch::Clock;

TEST(RateWatchTest, ABodyKeepsItsConnectionWhileItComesAtTheLeastRateAndNoLongerThanItsDeadline) {
    const Clock::time_point start{};
    RateWatch watch;
    watch.Begin(start, start + 30s, 10'000);
    EXPECT_EQ(watch.Due(), start + RateWatch::kGrace);
    // Each byte earns the time that it takes at the least rate: a byte trickled now and then earns next to nothing.
    watch.Pass(RateWatch::kLeastRate * 3, start + 4s);
    EXPECT_EQ(watch.Due(), start + RateWatch::kGrace + 3s);
    watch.Pass(1, start + 7s);
    EXPECT_LT(watch.Due(), start + RateWatch::kGrace + 3s + 10ms);
    // However much came, something must come within the grace of the last, and the whole by the deadline.
    watch.Pass(RateWatch::kLeastRate * 100, start + 8s);
    EXPECT_EQ(watch.Due(), start + 8s + RateWatch::kGrace);
    watch.Pass(RateWatch::kLeastRate * 100, start + 27s);
    EXPECT_EQ(watch.Due(), start + 30s);

    // A new start forgets what passed before.
    watch.Begin(start + 40s, start + 70s, 10);
    EXPECT_EQ(watch.Due(), start + 40s + RateWatch::kGrace);
}

TEST(RateWatchTest, WhatIsOwedTakesLongerTheSlowerItCame) {
    const Clock::time_point start{};
    RateWatch watch;
    watch.Begin(start, start + 30s, 1000);
    EXPECT_TRUE(std::isinf(watch.SecondsLeft(start + 1s)));
    watch.Pass(100, start + 1s);
    EXPECT_DOUBLE_EQ(watch.SecondsLeft(start + 2s), 18);  // 900 bytes at 50 a second
    watch.Owe(100);
    EXPECT_DOUBLE_EQ(watch.SecondsLeft(start + 2s), 2);
    watch.Pass(200, start + 2s);
    EXPECT_DOUBLE_EQ(watch.SecondsLeft(start + 2s), 0);
    EXPECT_EQ(watch.Age(start + 2s), 2s);
}

}  // namespace
