#pragma once

#include <cstdint>

/// The chance in everything that moves on the screen: different in every run unless it is seeded.
namespace quorin::Random {

void Seed(std::uint32_t seed);

/// Uniform in [0, 1).
float Fraction();
/// Uniform among 0 to `bound` - 1; 0 if there is no such number.
int Below(int bound);

}  // namespace quorin::Random
