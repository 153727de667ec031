/*
 * Turns the system clock into the user's local wall time and packs such times into decimal numbers
 * that sort in order of time. One mutex guards the frozen time, so one thread may freeze the clock
 * while another reads it.
 */
#include "engine/platform/LocalClock.h"

#include <ctime>
#include <mutex>

namespace engine::LocalClock {
namespace {

std::mutex mutex;
std::optional<Time> frozen;

}  // namespace

Time Now() {
    const std::scoped_lock lock(mutex);
    if (frozen) return *frozen;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset makes the count read as local time: at UTC+8, 0 becomes 28800,
    // which is 08:00.
    return Time(std::chrono::seconds(now + local.tm_gmtoff));
}

void Freeze(std::optional<Time> time) {
    const std::scoped_lock lock(mutex);
    frozen = time;
}

int DateNumber(Time time) {
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
    const unsigned monthAndDay = unsigned{date.month()} * 100 + unsigned{date.day()};
    return int{date.year()} * 10000 + static_cast<int>(monthAndDay);
}

std::int64_t DateTimeNumber(Time time) {
    const std::chrono::hh_mm_ss clock(time - std::chrono::floor<std::chrono::days>(time));
    // The date is widened before it is multiplied, since 20240305 * 1000000 does not fit in an
    // int.
    return std::int64_t{DateNumber(time)} * 1000000 + clock.hours().count() * 10000 + clock.minutes().count() * 100 +
           clock.seconds().count();
}

}  // namespace engine::LocalClock
