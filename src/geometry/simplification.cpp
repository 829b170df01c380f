/*
 * Thins each contour by recursion: a stretch collapses to its chord unless a point lies beyond the
 * tolerance, and then splits at the farthest one. A contour's first and last points stay, and
 * contours with fewer than two points are dropped.
 */
#include "geometry/simplification.h"

#include <algorithm>
#include <span>

namespace quorin::Pathes {
namespace {

double SquaredDistanceToChord(Point2D point, Point2D from, Point2D to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double x = point.x - from.x, y = point.y - from.y;
  const double length = dx * dx + dy * dy;
  // The clamp measures to the segment, not its endless line; coinciding ends give the distance to
  // that point.
  const double t = length > 0 ? std::clamp((x * dx + y * dy) / length, 0.0, 1.0) : 0;
  return (x - t * dx) * (x - t * dx) + (y - t * dy) * (y - t * dy);
}

/// Douglas and Peucker's method. Appends what is needed of `stretch`, except for its first point.
void AppendStretch(Path2D& kept, std::span<const Point2D> stretch, double tolerance) {
  std::size_t farthest = 0;
  double worst = tolerance * tolerance;
  for (std::size_t i = 1; i + 1 < stretch.size(); ++i) {
    const double distance = SquaredDistanceToChord(stretch[i], stretch.front(), stretch.back());
    if (distance <= worst) continue;
    worst = distance;
    farthest = i;
  }
  // Zero means that no inner point exceeded the tolerance, since the search starts at 1.
  if (farthest == 0) return kept.push_back(stretch.back());
  AppendStretch(kept, stretch.first(farthest + 1), tolerance);
  // The first half has already appended the split point, which this half leaves out.
  AppendStretch(kept, stretch.subspan(farthest), tolerance);
}

}  // namespace

PathSet Simplified(const PathSet& outline, double tolerance) {
  PathSet simplified;
  for (const Path2D& contour : outline) {
    if (contour.size() < 2) continue;
    AppendStretch(simplified.emplace_back(1, contour.front()), contour, tolerance);
  }
  return simplified;
}

}  // namespace quorin::Pathes
