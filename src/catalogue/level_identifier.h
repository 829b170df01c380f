#pragma once

#include <optional>

#include "catalogue/chapter.h"
#include "catalogue/map_name.h"
#include "model/level.h"

namespace quorin {

/// A level as the screens know it: a chapter and a number in it, counted from 1.
struct LevelIdentifier {
  int n = 0;
  Chapter chapter;

  /// None if the chapter has no level `n`.
  std::optional<MapName> GetMapName() const;
  std::optional<Level> GetLevel() const;

  bool operator==(const LevelIdentifier&) const = default;
};

}  // namespace quorin
