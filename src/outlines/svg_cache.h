#pragma once

#include "geometry/path.h"

/// The icons that are built in as SVG path data. Main thread only.
namespace quorin::SvgCache {

enum class Symbol {
  leaderboardCup = 1,
  achievements,
  export_,
  reset,
  star,
  envelope,
  trash,
  off,
  letter,
  tutorial,
  back,
};

/// The icon as it was drawn, y down, parsed on first use. Empty for an unknown symbol.
const PathSet& GetPath(Symbol symbol);

/// The icon with its design square, of side `iconDiameter`, centred on the origin, turned y up and
/// scaled to `diameter`.
PathSet GetPath(Symbol symbol, float diameter, float iconDiameter);

}  // namespace quorin::SvgCache
