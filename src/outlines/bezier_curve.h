#pragma once

#include "geometry/path.h"

namespace quorin {

/// A cubic curve.
struct BezierCurveTwo {
  Point2D origin;
  Point2D controlA;
  Point2D controlB;
  Point2D destination;

  /// The point at `t` in [0, 1].
  Point2D position(double t) const;

  /// The ends of `segments` equal steps in `t`: without the origin, with the exact destination.
  Path2D render(int segments) const;
};

}  // namespace quorin
