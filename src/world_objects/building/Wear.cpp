/*
 * Counts age as the span between two stored days. Days read from a record are clamped on the way
 * in.
 */
#include "world_objects/building/Wear.h"

#include <algorithm>

#include "player/vitals/HealthManager.h"

namespace {

int WithinReason(int day) {
    constexpr int kFarthestDay = 100'000'000;
    return std::clamp(day, -kFarthestDay, kFarthestDay);
}

}  // namespace

Wear Wear::From(const PlaceSave& record) {
    return {WithinReason(record.lastPutDay), WithinReason(record.checkPutDay)};
}

void Wear::SetPutDay(int day) {
    lastPutDay = WithinReason(day);
}

void Wear::Damage(int days) {
    // Damage of 3 moves a making day of 10 back to 7, so the age grows by 3.
    SetPutDay(lastPutDay - WithinReason(days));
}

void Wear::Begin() {
    lastPutDay = checkPutDay = HealthManager::instance->dayNum;
}

bool Wear::NewDay() {
    const int today = HealthManager::instance->dayNum;
    return std::exchange(checkPutDay, today) != today;
}
