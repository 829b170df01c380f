#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/map_name.h"
#include "model/centroid_matrix.h"
#include "model/level.h"

namespace quorin {

/// One table of built-in levels, which it builds on demand.
class LevelPack {
 public:
  struct Rules {
    /// Makes the addresses of the pack's levels, and so names it.
    MapName (*address)(int n);
    int count;
    /// Builds the level for any number that the pack accepts.
    Level (*build)(int n);
    /// The grid on which the targets are imprinted, if there is one.
    const CentroidMatrix* grid = nullptr;
    /// Whether 0 is accepted too, for a level whose cards are all hidden.
    bool has_blank = false;
    /// Whether numbers above `count` are accepted too, for the last level's layout.
    bool clamps = false;
  };

  explicit LevelPack(const Rules& rules);
  LevelPack(const LevelPack&) = delete;
  LevelPack& operator=(const LevelPack&) = delete;

  std::string_view name() const { return map_names_.front().name; }

  /// The addresses of the levels, in order.
  const std::vector<MapName>& mapNames() const { return map_names_; }

  /// Level `n`, counted from 1. A pack with a grid keeps what it builds; the others deal cards with
  /// new ids at every call. Throws `std::out_of_range` for a number that the pack does not accept.
  Level levels(int n) const;

  /// The imprint of level `n`'s target, computed once. None if the pack has no grid.
  std::optional<TargetImprint> Imprints(int n) const;

 private:
  Rules rules_;
  std::vector<MapName> map_names_;
  mutable std::map<int, Level> cached_levels_;
  mutable std::map<int, CentroidMatrix::Imprint> cached_imprints_;
};

}  // namespace quorin
