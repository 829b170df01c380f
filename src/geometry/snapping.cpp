/*
 * Snaps points one by one, each independently of its neighbours, so equal points in different
 * contours end up at the same place.
 */
#include "geometry/snapping.h"

#include <algorithm>

#include "base/list_extensions.h"
#include "base/log.h"
#include "geometry/euclid.h"

namespace quorin::Pathes {

using ListExtensions::Map;

Point2D Closest(const Lattice& matrix, Point2D point) {
  constexpr double kTolerance = 1;
  if (matrix.empty()) return point;

  // The origin is tried first because a lattice leaves out its centre.
  double nearest = Euclid::Length(point);
  if (nearest < kTolerance) return {};
  for (const Point2D candidate : matrix) {
    const double distance = Euclid::DistanceTo(point, candidate);
    // The first candidate in range wins, even if a later one is nearer; `nearest` serves only the
    // log.
    if (distance < kTolerance) return candidate;
    nearest = std::min(nearest, distance);
  }
  Log("minDistance {}", nearest);
  return point;
}

Path2D ToClose(const Path2D& path, const Lattice& matrix) {
  return Map(path, [&](Point2D point) { return Closest(matrix, point); });
}

PathSet ToClose(const PathSet& path, const Lattice& matrix) {
  return Map(path, [&](const Path2D& contour) { return ToClose(contour, matrix); });
}

}  // namespace quorin::Pathes
