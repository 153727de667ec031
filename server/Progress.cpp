/*
 * Moves a connection through its phases and gives its `RateWatch` a new start, deadline and debt
 * whenever a head, a body or a reply begins. Times that other threads read are kept as atomic tick
 * counts.
 */
#include "server/Progress.h"

#include "server/Service.h"

namespace server {

const std::uint64_t Progress::kUnknownOwed = kMaxBody;

Progress::Progress(Clock::time_point accepted) : began(accepted) {
    movingSince = began.time_since_epoch().count();
    watch.Begin(began, HeadDue(), kUnknownOwed);
}

void Progress::Head() {
    phase = Phase::kHead;
    // Counts from `began`, so `Next` must come before this for a later request.
    movingSince = began.time_since_epoch().count();
    watch.Begin(began, HeadDue(), kUnknownOwed);
}

void Progress::Body(std::uint64_t owed, Clock::time_point now) {
    phase = Phase::kBody;
    // The deadline runs from the request's first byte: a slow head leaves less time for the body.
    watch.Begin(now, began + std::chrono::seconds(limits::kRequestSeconds), owed);
}

void Progress::Writing(std::uint64_t bytes, Clock::time_point now) {
    movingSince = now.time_since_epoch().count();
    watch.Begin(now, now + std::chrono::seconds(limits::kReplySeconds), bytes);
    // Set last, so that a thread that sees `kWriting` finds the reply's times in place.
    phase = Phase::kWriting;
}

void Progress::Idle(Clock::time_point now) {
    idleSince = now.time_since_epoch().count();
    phase = Phase::kIdle;
}

Standing Progress::StandingAt(Phase seen, Clock::time_point now) const {
    Standing one;
    if (seen == Phase::kIdle) {
        one.state = Standing::State::kIdle;
        one.age = now - At(idleSince);
    } else if (seen != Phase::kWorking) {
        one.state = Standing::State::kMoving;
        one.secondsLeft = watch.SecondsLeft(now);
        one.age = now - At(movingSince);
    }
    return one;
}

}  // namespace server
