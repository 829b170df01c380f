/*
 * Grows one box over the points of all contours.
 */
#include "geometry/bounds.h"

#include <algorithm>
#include <optional>

namespace quorin {

Bounds GetBounds(const PathSet& outline) {
  std::optional<Bounds> box;
  for (const Path2D& contour : outline) {
    for (const Point2D point : contour) {
      // The first point serves as both corners, so the origin never stretches an outline lying
      // elsewhere.
      const auto [min, max] = box.value_or(Bounds{point, point});
      box = Bounds{{std::min(min.x, point.x), std::min(min.y, point.y)},
                   {std::max(max.x, point.x), std::max(max.y, point.y)}};
    }
  }
  return box.value_or(Bounds());
}

}  // namespace quorin
