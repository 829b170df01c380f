#pragma once

#include <gmock/gmock.h>

#include "geometry/bounds.h"
#include "geometry/clipping.h"
#include "geometry/euclid.h"
#include "support/geometry_matchers.h"

namespace quorin {

/// Matches an outline by the corners of its bounding box, to two decimals.
MATCHER_P2(Spans, min, max, "") {
  const Bounds bounds = GetBounds(arg);
  *result_listener << "spans " << testing::PrintToString(Path2D{bounds.min, bounds.max});
  return Euclid::DistanceTo(bounds.min, min) < 0.02 && Euclid::DistanceTo(bounds.max, max) < 0.02;
}

/// Clipping cuts crossing contours apart, which changes their number.
inline bool IsFreeOfCrossings(const PathSet& outline) {
  return Clipping::Union(outline, {}, Clipping::kFine).size() == outline.size();
}

}  // namespace quorin
