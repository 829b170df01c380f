/*
 * Draws identifiers from one generator, seeded on first use, and prints them as text.
 */
#include "base/identifier.h"

#include <fmt/core.h>

#include <random>

namespace quorin {

Identifier Identifier::New() {
  static std::mt19937_64 generator{std::random_device{}()};
  return {generator(), generator()};
}

std::string Identifier::ToString() const {
  // `high` fills the first three groups, `low` the last two.
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                     high & 0xFFFF, low >> 48, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace quorin
