/*
 * Decides whether the animal of a home shows itself, from the level, day, phase, weather, load and
 * trap state. HabitOf picks an animal's tenths and its limits under the present rules, TenthsOut
 * applies those limits and chooses between day and night, and RollAnimal throws the dice on the
 * result. Nothing is kept between calls, so each showing is rolled afresh.
 */
#include "animals/HomeChances.h"

#include <limits>

#include "engine/Random.h"
#include "level/LevelRules.h"

namespace HomeChances {
namespace {

constexpr float kAnyWeather = std::numeric_limits<float>::max();
constexpr float kModerateRain = 2, kHeavyRain = 3;
constexpr int kPlentyUntilDay = 25;       ///< The first level starts out rich in food.
constexpr int kWolvesByDayAfterDay = 20;  ///< Until then the first level's wolves come only at night.

// The defaults describe an animal that does not come at all but has no limits either, so a habit
// names just what differs.
struct Habit {
    int byDay = 0, byNight = 0;  ///< Tenths.
    bool hidesAtLoad = false;
    float worstWeather = kAnyWeather;
    int firstDay = 0;
    bool trapShy = false;
};

// Plenty holds on a gentle level up to and including day 24. For the small ground animals it also
// drops the weather limit, so rain does not keep them in then.
Habit HabitOf(Animals animal, const Conditions& now) {
    const LevelRules& rules = Level::RulesOf(now.level);
    const bool laterLevel = !rules.lesson && !rules.gentle;
    const bool plenty = rules.gentle && now.day < kPlentyUntilDay;
    using enum Animals;
    switch (animal) {
        case Bird: return {.byDay = 10, .byNight = 10};
        case Fish:
        case Xiaolongxia:
            if (plenty) return {.byDay = 6, .byNight = 6};
            return {.byDay = 3, .byNight = 3, .hidesAtLoad = laterLevel};
        case Huangshulang:
        case Tuzi:
        case Tuboshu:
        case Xiyi:
        case Songshu:
            if (plenty) return {.byDay = 5, .byNight = 5};
            return {.byDay = 2, .hidesAtLoad = laterLevel, .worstWeather = kModerateRain};
        case Frog:
            if (now.weather > kModerateRain) return {.byDay = 10, .byNight = 10};
            return {.byDay = 4, .byNight = 4};
        case Sijiaoshe:
        case Xiezi:
        case Langzhu: return {.byDay = 4, .byNight = 4};
        case Pangxie:
        case Jijuxie: return {.byDay = 3, .byNight = 3};
        case Yezixie: return {.byDay = 3, .byNight = 3, .hidesAtLoad = true, .worstWeather = kModerateRain};
        case Dalongxia: return {.byDay = 1, .byNight = 1, .hidesAtLoad = true};
        case Yeya:
        case Chuji: return {.byDay = 1, .hidesAtLoad = true, .worstWeather = kModerateRain};
        case Snake: return {.byDay = 3, .byNight = 2, .hidesAtLoad = true, .firstDay = 3};
        case DangerShake: return {.byDay = 2, .byNight = 1, .hidesAtLoad = true, .firstDay = 5};
        case Daeyu:
        case Juxi:
        case Emo: return {.byDay = 2, .byNight = 1, .hidesAtLoad = true, .firstDay = 3, .trapShy = true};
        case Wolf:
            // On a gentle level a wolf's day chance is 0 on day 20 and 1 on day 21.
            return {.byDay = laterLevel || now.day > kWolvesByDayAfterDay ? 1 : 0,
                    .byNight = 3,
                    .hidesAtLoad = true,
                    .worstWeather = kModerateRain,
                    .firstDay = 5,
                    .trapShy = true};
        case Liegou:
        case Miguan:
            return {.byDay = 3,
                    .byNight = 1,
                    .hidesAtLoad = true,
                    .worstWeather = kModerateRain,
                    .firstDay = 3,
                    .trapShy = true};
        case Bear:
        case Hema:
            return {.byDay = now.weather > kModerateRain ? 2 : 3,
                    .byNight = 2,
                    .hidesAtLoad = true,
                    .worstWeather = kHeavyRain,
                    .firstDay = 4,
                    .trapShy = true};
        case Zhuziguai: break;  // It comes only when its clump is disturbed.
    }
    return {};
}

// With 3 tenths, draws of 7 and more succeed. Zero is refused before drawing.
bool RollTenths(int tenths) {
    return tenths > 0 && engine::Random::Range(0, 10) >= 10 - tenths;
}

}  // namespace

// Limits override the tenths, and the weather limit itself still passes: a bear with limit 3 comes
// out at weather 3 but not at 3.1. Any phase other than Night counts as day.
int TenthsOut(Animals animal, const Conditions& now) {
    const Habit habit = HabitOf(animal, now);
    if (habit.hidesAtLoad && now.atLoad) return 0;
    if (habit.trapShy && now.trapCooldown) return 0;
    if (now.weather > habit.worstWeather || now.day < habit.firstDay) return 0;
    return now.phase == DayPhase::Night ? habit.byNight : habit.byDay;
}

bool RollAnimal(Animals animal, const Conditions& now) {
    return RollTenths(TenthsOut(animal, now));
}

// The three rolls multiply. At weather 0 about 0.4 * 0.6 = 0.24 of the birds fly, at weather 2
// about 0.24 * 0.6 = 0.14, and from weather 5 on none.
bool RollFlyingBird(const Conditions& now) {
    return now.phase == DayPhase::Day && RollTenths(4) && engine::Random::Range(0.f, 10.f) > 2 * now.weather &&
           RollTenths(6);
}

}  // namespace HomeChances
