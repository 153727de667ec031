#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "server/Eviction.h"
#include "server/RateWatch.h"

namespace server {

/// How far one connection has come, from its accept to its end: what it does, by when the request that comes and the
/// reply that goes must have passed, and what they still owe. A request's head is due `limits::kRequestHeadSeconds`
/// and the whole request `limits::kRequestSeconds` after its first byte (the accept, for a connection's first); a reply
/// is due `limits::kReplySeconds` after it began; a body and a reply move at the least rate of their `RateWatch`. The
/// connection's strand moves it on; the listener reads from any thread how it stands when it must make room.
class Progress {
public:
    using Clock = std::chrono::steady_clock;
    enum class Phase { kOpening, kHead, kBody, kWorking, kWriting, kIdle };
    /// What a request whose length it has not said may still owe.
    static const std::uint64_t kUnknownOwed;

    /// Opening: its first request is watched from the accept on, while the connection waits for its address's share
    /// and for its handshake.
    explicit Progress(Clock::time_point accepted);

    /// The first byte of a later request came.
    void Next(Clock::time_point now) { began = now; }
    /// The head is read, from the request's first byte on.
    void Head();
    /// The head has come; `owed` bytes of body are still to come from `now` on, by the request's deadline.
    void Body(std::uint64_t owed, Clock::time_point now);
    void Working() { phase = Phase::kWorking; }
    /// A reply of `bytes` begins to go.
    void Writing(std::uint64_t bytes, Clock::time_point now);
    void Idle(Clock::time_point now);

    /// Of what is read or written now.
    void Pass(std::uint64_t bytes, Clock::time_point now = Clock::now()) { watch.Pass(bytes, now); }
    void Owe(std::uint64_t bytes) { watch.Owe(bytes); }
    Clock::time_point Due() const { return watch.Due(); }
    Clock::time_point HeadDue() const { return began + std::chrono::seconds(limits::kRequestHeadSeconds); }

    /// From any thread.
    Phase Now() const { return phase; }
    /// From any thread: how it stands at `now`, seen in `seen`.
    Standing StandingAt(Phase seen, Clock::time_point now) const;

private:
    static Clock::time_point At(Clock::rep count) { return Clock::time_point(Clock::duration(count)); }

    std::atomic<Phase> phase{Phase::kOpening};
    /// When the request that is coming began: its connection's accept for the first, its first byte for a later one.
    Clock::time_point began;
    std::atomic<Clock::rep> idleSince{0};
    /// When the request that is coming, or the reply that is going, began.
    std::atomic<Clock::rep> movingSince{0};
    /// Of the request coming in, or of the reply going out.
    RateWatch watch;
};

}  // namespace server
