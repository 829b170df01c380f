#pragma once

#include <vector>

namespace quorin {

struct Point2D {
  double x = 0;
  double y = 0;

  bool operator==(const Point2D&) const = default;
};

/// One contour; its last point joins its first.
using Path2D = std::vector<Point2D>;

/// An outline: the points of the plane that an odd number of its contours enclose.
using PathSet = std::vector<Path2D>;

}  // namespace quorin
