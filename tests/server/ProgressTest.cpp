/*
 * Checks how a connection's progress turns into deadlines and into a standing with state, age and
 * seconds left. Both tests take one object through the phases of a request and its reply, passing
 * every time in by hand, so they neither sleep nor read the clock. The order of the calls matters,
 * as each one moves the object to its next phase.
 */
#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "server/Limits.h"
#include "server/Progress.h"

namespace {

using namespace std::chrono_literals;
using server::Progress;
using server::RateWatch;
using State = server::Standing::State;
using Phase = Progress::Phase;

TEST(ProgressTest, ARequestIsDueFromItsFirstByteHoweverLateItsHeadEndedAndAReplyFromItsStart) {
    const Progress::Clock::time_point accepted{};
    Progress progress(accepted);
    const auto headDue = accepted + std::chrono::seconds(server::limits::kRequestHeadSeconds);
    EXPECT_EQ(progress.HeadDue(), headDue);
    EXPECT_EQ(progress.Due(), accepted + RateWatch::kGrace);
    // A head that took its time leaves the body the rest of the request's deadline, not a new one.
    progress.Head();
    progress.Body(RateWatch::kLeastRate * 1000, accepted + 9s);
    // So many bytes have passed that the least rate doesn't set the deadline. What remains is the
    // limit for the whole request, counted from the first byte and not from the body's start at 9
    // s.
    progress.Pass(RateWatch::kLeastRate * 1000, accepted + 29s);
    EXPECT_EQ(progress.Due(), accepted + std::chrono::seconds(server::limits::kRequestSeconds));

    // A later request counts from its own first byte.
    const auto next = accepted + 60s;
    progress.Idle(accepted + 50s);
    progress.Next(next);
    progress.Head();
    EXPECT_EQ(progress.HeadDue(), next + std::chrono::seconds(server::limits::kRequestHeadSeconds));

    const auto writing = accepted + 100s;
    progress.Writing(RateWatch::kLeastRate * 1000, writing);
    // Again the rate is amply met, which leaves the reply's own limit, counted from 100 s.
    progress.Pass(RateWatch::kLeastRate * 1000, writing + 29s);
    EXPECT_EQ(progress.Due(), writing + std::chrono::seconds(server::limits::kReplySeconds));
}

TEST(ProgressTest, StandsAsMovingFromTheStartOfWhatItOwesAsIdleFromItsLastReplyAndAsBusyWhileWorkedOn) {
    const Progress::Clock::time_point accepted{};
    Progress progress(accepted);
    server::Standing opening = progress.StandingAt(progress.Now(), accepted + 2s);
    EXPECT_EQ(opening.state, State::kMoving);
    // No rate has been asked of the connection yet, so there is no finite time left.
    EXPECT_TRUE(std::isinf(opening.secondsLeft));
    EXPECT_EQ(opening.age, 2s);

    progress.Head();
    progress.Body(1000, accepted + 1s);
    progress.Owe(900);
    EXPECT_EQ(progress.Now(), Phase::kBody);
    // The age counts from the request's first byte, the rate from the body's.
    EXPECT_EQ(progress.StandingAt(Phase::kBody, accepted + 3s).age, 3s);

    progress.Working();
    EXPECT_EQ(progress.StandingAt(progress.Now(), accepted + 4s).state, State::kBusy);
    progress.Writing(500, accepted + 5s);
    // A reply starts a new age: 6 s - 5 s = 1 s, although the request began at 0 s.
    EXPECT_EQ(progress.StandingAt(progress.Now(), accepted + 6s).age, 1s);
    progress.Idle(accepted + 7s);
    const server::Standing idle = progress.StandingAt(progress.Now(), accepted + 10s);
    EXPECT_EQ(idle.state, State::kIdle);
    EXPECT_EQ(idle.age, 3s);
}

}  // namespace
