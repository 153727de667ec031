#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

/// The date and time on the user's wall clock. Safe on any thread.
namespace engine::LocalClock {

using Time = std::chrono::local_seconds;

Time Now();
/// For tests: stops the clock at `time`, or lets it run again.
void Freeze(std::optional<Time> time);

/// yyyyMMdd.
int DateNumber(Time time);
/// yyyyMMddHHmmss.
std::int64_t DateTimeNumber(Time time);

}  // namespace engine::LocalClock
