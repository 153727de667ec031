/*
 * Keeps the counters of a plot and moves its plant from seed to harvest or death. Sow sets the
 * counters, PassDay moves them on by a day, PassWeather changes the water, and the player's chores
 * come in through methods such as Water, KillWorms and Fertilise. plantState steers nearly
 * everything, and the tables in Constants, looked up by plantName, give each seed its limits; a
 * seed that a table lacks is mostly exempt from that rule. NextChore only reads this state and
 * picks the most pressing chore. needWaterCd serves twice: it counts towards settling while the
 * soil is dug, and towards the next watering once something is sown.
 */
#include "world_objects/farming/Soil.h"

#include <algorithm>

#include "core/Constants.h"
#include "engine/Random.h"
#include "level/WeatherManager.h"

using Constants::SeedWaterXishu;

namespace {

constexpr int kDaysUntilSoilSettles = 4;
constexpr int kFirstWormyState = 4;
/// The player may kill worms this many days before they do harm.
constexpr int kWormWarningDays = 2;
/// Watering is offered only while more than this is missing.
constexpr int kWaterSlack = 4;
constexpr int kFertiliserDays = 2;
constexpr int kLeastFirstHealth = 2;

int WaterIn(Wuping container) {
    using enum Wuping;
    switch (container) {
        case ShupiBoxWithDirtyWater:
        case ShupiBoxWithDirtyWater2:
        case ShupiBoxWithWater: return 5 * SeedWaterXishu;
        case BambooBoxWithDirtyWater:
        case BambooBoxWithDirtyWater2:
        case BambooBoxWithWater: return 3 * SeedWaterXishu;
        default: return 0;
    }
}

// Empty both when the seed has no row and when its row lacks the state. A stored 0 is a real value
// and differs from that.
std::optional<int> Lookup(const Table<Wuping, ByGrowthState>& table, Wuping seed, int state) {
    const ByGrowthState* row = table.Find(seed);
    const int* value = row ? row->Find(state) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

bool Soil::HasChangeNitu() const {
    // A water plot that is merely dug counts as unchanged, since PassDay does not let it settle
    // back to kUntouched.
    return plantState != kUntouched && !(IsWaterPlot() && plantState == kDug);
}

bool Soil::CanGetWorms() const {
    // kSpent passes this test too; NextChore and PassDay deal with spent plants before they ask.
    return plantState >= kFirstWormyState && Constants::seedHealthValue.contains(plantName);
}

bool Soil::HasWorms() const {
    return CanGetWorms() && wormComeCd <= 0;
}

std::optional<int> Soil::Firewood() const {
    return isDead ? Lookup(Constants::seedDeadKanfa, plantName, plantState) : std::nullopt;
}

// The first match wins, so the order is the priority: a dead tree is felled before its plot is
// dug, and worms come before thirst and harvest.
Chore Soil::NextChore() const {
    if (plantState == kUntouched) return IsWaterPlot() ? Chore::None : Chore::Dig;
    if (Firewood()) return Chore::CutDown;
    if (isDead || plantState == kSpent) return Chore::Dig;
    if (CanGetWorms() && wormComeCd <= kWormWarningDays) return Chore::KillWorms;

    const int* mostWater = Constants::seedWaterDay.Find(plantName);
    // With a limit of 20, watering is offered at 15, as 19 is below 20, but not at 16.
    const bool thirsty = mostWater && needWaterCd <= 0 && waterDay + kWaterSlack < *mostWater;
    if (!IsWaterPlot() && IsGrowing() && thirsty) return Chore::Water;
    if (CanHarvest()) return Chore::Harvest;
    return plantState >= kSprouted && putShitCd <= 0 ? Chore::Fertilise : Chore::None;
}

void Soil::TurnOver() {
    plantState = kDug;
    isDead = false;
    serviceDay = 0;
    // Four calls of PassDay bring this to 0, and an unsown land plot is then untouched again.
    needWaterCd = kDaysUntilSoilSettles;
}

void Soil::Sow(Wuping seed) {
    plantName = seed;
    plantState = kSown;
    // Needs the new plantName and plantState, by which it looks up the days.
    CountNextLevelDay();
    if (const int* most = Constants::seedHealthValue.Find(seed)) {
        // With a most of 3 the roll may start at 1 and is then lifted to 2.
        healthDay = std::max(engine::Random::Range(*most - 2, *most), kLeastFirstHealth);
    }
    // The first worms come after half the usual time, 3 days for an entry of 7. KillWorms later
    // sets the full time.
    if (const int* wormDays = Constants::seedWormDay.Find(seed)) wormComeCd = *wormDays / 2;
    needWaterCd = 0;
    putShitCd = 0;
    waterDay = 2 * SeedWaterXishu;
    serviceDay = 1;
    pickNum = Constants::seedPickDay.ValueOr(seed, kEndlessPicks);
}

void Soil::Water(Wuping container) {
    needWaterCd = SeedWaterXishu;
    waterDay += WaterIn(container);
    // A seed without a limit falls back on waterDay itself and is not capped.
    waterDay = std::min(waterDay, Constants::seedWaterDay.ValueOr(plantName, waterDay));
}

void Soil::KillWorms() {
    wormComeCd = Constants::seedWormDay.ValueOr(plantName, wormComeCd);
}

void Soil::Fertilise() {
    putShitCd = kFertiliserDays;
    // May drop below 0, which CanHarvest and Grow treat like 0. A ripe plant can be ready at once,
    // while a younger one changes stage on the next day that it grows.
    nextLevelDay -= kFertiliserDays;
    Heal();
}

void Soil::Heal() {
    if (healthDay < Constants::seedHealthValue.ValueOr(plantName, healthDay)) ++healthDay;
}

// With 2 picks left, the first harvest leaves 1 and starts a new wait. The second leaves 0, and
// the plant either goes back to its regrowing state with its picks refilled or is spent.
void Soil::CountHarvest() {
    if (pickNum < 1) {
        if (!Constants::seedPickDay.contains(plantName)) CountNextLevelDay();
    } else if (--pickNum > 0) {
        CountNextLevelDay();
    } else if (const int* regrowState = Constants::seedLoopPickTarget.Find(plantName)) {
        plantState = *regrowState;
        pickNum = Constants::seedPickDay.ValueOr(plantName, 0);
    } else {
        plantState = kSpent;
    }
}

void Soil::CountNextLevelDay() {
    if (const auto days = Lookup(Constants::seedLife, plantName, plantState)) {
        // An entry of 0 stays 0, without the random extra days. When there is no entry the old
        // count stands.
        nextLevelDay = *days == 0 ? 0 : *days + engine::Random::Range(0, 3);
    }
}

bool Soil::PassDay() {
    if (plantState == kDug && !isDead) {
        if (--needWaterCd <= 0 && !IsWaterPlot()) plantState = kUntouched;
        return true;
    }
    if (!HasLivingPlant()) return false;

    ++serviceDay;
    // Worms are dealt with before growth: a wormComeCd of 1 falls to 0 here, costs health, and
    // stops growth on the same day.
    if (CanGetWorms()) PassWormDay();
    if (putShitCd > 0) --putShitCd;
    if (HasWaterToGrow() && !HasWorms()) Grow();
    return true;
}

bool Soil::HasWaterToGrow() const {
    // A fresh seed, a ripe plant, a water plot and a seed without a water entry all grow without
    // regard to waterDay.
    const bool drinks =
        !IsWaterPlot() && plantState >= kSprouted && plantState < kRipe && Constants::seedWaterDay.contains(plantName);
    return !drinks || waterDay >= SeedWaterXishu;
}

void Soil::PassWormDay() {
    if (wormComeCd > 0) --wormComeCd;
    if (HasWorms()) {
        --healthDay;
    } else if (const int* wormDays = Constants::seedWormDay.Find(plantName); wormDays && wormComeCd > *wormDays / 2) {
        Heal();
    }
    if (healthDay <= 0) isDead = true;
}

void Soil::Grow() {
    if (plantState == kRipe) {
        if (nextLevelDay > 0) --nextLevelDay;
    } else if (--nextLevelDay <= 0) {
        ++plantState;
        // The table ends where the plant's stages end. If 5 is the last stage listed, the plant
        // goes from 5 straight to kRipe, and the new wait must be looked up after that jump.
        if (!Lookup(Constants::seedLife, plantName, plantState)) plantState = kRipe;
        CountNextLevelDay();
    }
}

bool Soil::PassWeather(float level) {
    const int* mostWater = Constants::seedWaterDay.Find(plantName);
    if (isDead || IsWaterPlot() || !IsGrowing() || !mostWater) return false;

    constexpr int kDrizzle = SeedWaterXishu / 3;
    if (level == WeatherManager::kMiddle || level == WeatherManager::kHeavy) {
        waterDay += (level == WeatherManager::kHeavy ? 4 : 2) * SeedWaterXishu;
        needWaterCd = SeedWaterXishu;
    } else if (level == WeatherManager::kLight) {
        waterDay += kDrizzle;
        --needWaterCd;
    } else if (level == WeatherManager::kClear && plantState >= kSprouted) {
        waterDay -= kDrizzle;
        --needWaterCd;
    }
    waterDay = std::clamp(waterDay, 0, *mostWater);
    // Drying out kills: when a clear spell takes the last of the water, the clamp stops at 0 and
    // the plant is dead.
    isDead = waterDay == 0;
    return true;
}
