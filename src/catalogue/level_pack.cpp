#include "catalogue/level_pack.h"

#include <fmt/core.h>

#include <stdexcept>

namespace quorin {

LevelPack::LevelPack(const Rules& rules) : rules_(rules) {
  for (int n = 1; n <= rules.count; ++n) map_names_.push_back(rules.address(n));
}

Level LevelPack::levels(int n) const {
  if (n < (rules_.has_blank ? 0 : 1) || (n > rules_.count && !rules_.clamps)) {
    throw std::out_of_range(
        fmt::format("no level {} in \"{}\", which has levels 1 to {}", n, name(), rules_.count));
  }
  if (!rules_.grid) return rules_.build(n);
  if (!cached_levels_.contains(n)) cached_levels_.emplace(n, rules_.build(n));
  return cached_levels_.at(n);
}

std::optional<TargetImprint> LevelPack::Imprints(int n) const {
  if (!rules_.grid) return std::nullopt;
  if (!cached_imprints_.contains(n)) {
    cached_imprints_.emplace(n, rules_.grid->imprint(levels(n).map.cards));
  }
  return TargetImprint{*rules_.grid, cached_imprints_.at(n)};
}

}  // namespace quorin
