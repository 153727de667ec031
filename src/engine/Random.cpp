/*
 * Draws numbers from two separate generators, one for the rules and one for decoration. Rule draws
 * pass through DrawForRules, which uses up scripted values before it turns to its generator;
 * cosmetic draws go straight to Draw. Seed resets both generators and drops what is left of a
 * script.
 */
#include "engine/Random.h"

#include <deque>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

std::mt19937_64 rules{std::random_device()()};
std::mt19937_64 cosmetics{std::random_device()()};
std::deque<double> scripted;

// The standard distributions differ between libraries; these give the same game for a seed everywhere.
int Draw(std::mt19937_64& source, int min, int max) {
    // 64 bits hold the difference even between the lowest and the highest int.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto offset = static_cast<std::int64_t>(source() % std::abs(span));
    // A reversed range counts down: 5 to 2 has span -3 and offsets 0 to 2, which give 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Draw(std::mt19937_64& source, float min, float max) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    // 24 bits fit a float exactly, so both ends can be reached.
    return std::lerp(min, max, static_cast<float>(source() & kSteps) / kSteps);
}

template <class Number>
Number DrawForRules(Number min, Number max) {
    if (scripted.empty()) return Draw(rules, min, max);
    const auto value = static_cast<Number>(scripted.front());
    scripted.pop_front();
    // A scripted 3 is refused for 0..3 but accepted for 3..3.
    const bool topExcluded = std::is_integral_v<Number> && min != max;
    if (value < min || value > max || (topExcluded && value == max)) {
        throw std::logic_error(fmt::format("scripted draw {} is outside {}..{}", value, min, max));
    }
    return value;
}

}  // namespace

int Random::Range(int min, int max) {
    return DrawForRules(min, max);
}

float Random::Range(float min, float max) {
    return DrawForRules(min, max);
}

void Random::Seed(std::uint64_t seed) {
    rules.seed(seed);
    // The complement gives the cosmetics a different seed, so the two sequences do not mirror each
    // other.
    cosmetics.seed(~seed);
    scripted.clear();
}

void Random::Script(std::initializer_list<double> draws) {
    scripted.assign(draws);
}

int CosmeticRandom::Range(int min, int max) {
    return Draw(cosmetics, min, max);
}

float CosmeticRandom::Range(float min, float max) {
    return Draw(cosmetics, min, max);
}

}  // namespace engine
