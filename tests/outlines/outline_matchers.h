#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "geometry/bounds.h"
#include "geometry/clipping.h"
#include "geometry/euclid.h"

namespace quorin {

inline void PrintTo(Point2D point, std::ostream* out) { *out << point.x << ' ' << point.y; }

MATCHER_P2(IsAt, x, y, "") { return Euclid::DistanceTo(arg, Point2D(x, y)) < 1e-4; }

/// Matches an outline by the corners of its bounding box, to two decimals.
MATCHER_P2(Spans, min, max, "") {
  const Bounds bounds = GetBounds(arg);
  *result_listener << "spans " << testing::PrintToString(Path2D{bounds.min, bounds.max});
  return Euclid::DistanceTo(bounds.min, min) < 0.02 && Euclid::DistanceTo(bounds.max, max) < 0.02;
}

/// Whether `point` is painted when `outline` is filled.
inline bool Covers(const PathSet& outline, Point2D point) {
  bool inside = false;
  for (const Path2D& contour : outline)
    inside ^= Clipping::Contains(contour, point, Clipping::kFine);
  return inside;
}

/// Clipping cuts crossing contours apart, which changes their number.
inline bool IsFreeOfCrossings(const PathSet& outline) {
  return Clipping::Union(outline, {}, Clipping::kFine).size() == outline.size();
}

}  // namespace quorin
