#pragma once

#include "geometry/path.h"

namespace quorin {

/// An axis-aligned box.
struct Bounds {
  Point2D min;
  Point2D max;

  double width() const { return max.x - min.x; }
  double height() const { return max.y - min.y; }
  Point2D center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

/// The smallest box around all points; an empty one at the origin if there are none.
Bounds GetBounds(const PathSet& outline);

}  // namespace quorin
