#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>

#include "geometry/clipping.h"
#include "geometry/euclid.h"
#include "geometry/path.h"

namespace quorin {

inline void PrintTo(const Point2D& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

MATCHER_P2(IsAt, x, y, "") {
  return Euclid::DistanceTo(Point2D{arg.x, arg.y}, Point2D{1.0 * x, 1.0 * y}) < 1e-4;
}

/// The same contours, point by point, but for rounding.
MATCHER_P(IsOutline, expected, "") {
  const auto same_point = [](Point2D a, Point2D b) { return Euclid::DistanceTo(a, b) < 1e-3; };
  return std::ranges::equal(arg, expected, [&](const Path2D& a, const Path2D& b) {
    return std::ranges::equal(a, b, same_point);
  });
}

/// Whether `point` is painted when `outline` is filled.
inline bool Covers(const PathSet& outline, Point2D point) {
  const auto encloses = [&](const Path2D& contour) {
    return Clipping::Contains(contour, point, Clipping::kFine);
  };
  return std::ranges::count_if(outline, encloses) % 2 == 1;
}

/// The area that only one of the two outlines covers.
inline double AreaOfDifference(const PathSet& a, const PathSet& b) {
  return Clipping::Area(Clipping::Xor(a, b, Clipping::kFine));
}

/// A counter-clockwise rectangle from its lower left corner.
inline PathSet Box(double x, double y, double width, double height) {
  return {{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
}

}  // namespace quorin
