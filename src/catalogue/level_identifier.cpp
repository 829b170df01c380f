#include "catalogue/level_identifier.h"

namespace quorin {

std::optional<MapName> LevelIdentifier::GetMapName() const {
  const auto& addresses = chapter.mapNames();
  if (n < 1 || n > std::ssize(addresses)) return std::nullopt;
  return addresses[n - 1];
}

std::optional<Level> LevelIdentifier::GetLevel() const {
  const auto address = GetMapName();
  if (!address) return std::nullopt;
  return address->level();
}

}  // namespace quorin
