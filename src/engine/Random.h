#pragma once

#include <cstdint>
#include <initializer_list>

/// The random source of the game's rules. Main thread only.
namespace engine::Random {

/// From `min` up to but not including `max`; equal ends give that value.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);

/// Seeds the rules and the cosmetics. Unseeded, every run differs.
void Seed(std::uint64_t seed);
/// For tests: the next draws return these values, in order. A value outside its draw's range throws.
void Script(std::initializer_list<double> draws);

}  // namespace engine::Random

/// Randomness that only decorates (particles, idle phases), so that it never shifts a draw of the rules.
namespace engine::CosmeticRandom {

int Range(int min, int max);
float Range(float min, float max);

}  // namespace engine::CosmeticRandom
