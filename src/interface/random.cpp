/*
 * Draws every number from one generator obtained from the current engine, seeded by the system
 * until Seed resets it.
 */
#include "interface/random.h"

#include <random>

#include "engine/engine.h"

namespace quorin::Random {
namespace {

struct Source {
  std::mt19937 generator{std::random_device{}()};
};

std::mt19937& Generator() { return Engine::Current().Resident<Source>().generator; }

}  // namespace

void Seed(std::uint32_t seed) { Generator().seed(seed); }

float Fraction() { return std::uniform_real_distribution<float>()(Generator()); }

int Below(int bound) {
  // The distribution includes both ends, so a bound of 6 gives 0 to 5.
  return bound > 0 ? std::uniform_int_distribution(0, bound - 1)(Generator()) : 0;
}

}  // namespace quorin::Random
