#pragma once

#include "geometry/path.h"
#include "geometry/vector.h"

namespace quorin::Pathes {

/// `n` points of a circle, from `startAngle` toward `endAngle` (radians). The end itself is left
/// out, so arcs that follow one another share no point.
Path2D Arc(Point2D point, float radius, float startAngle, float endAngle, int n);

/// The sector that opens at `start` and spans `length`, both in degrees.
Path2D Pie(double r, Point2D center, double start, double length);
PathSet Pie(float r, Point2D center, float start, float length);

Path2D Rect(Vec2 size);

/// A rectangle with `n` points at each corner. The corners' centres lie `corner` along the
/// diagonals, so the outline exceeds `size` by 0.29 `corner` on every side.
Path2D RoundedRect(Vec2 size, float corner, int n);

/// A bar with pointed ends, each a quarter of its height deep.
PathSet HexButton(Vec2 size);

/// A rectangle whose corners are cut off by `facet` times its shorter side.
PathSet FacetRect(Vec2 size, float facet);

/// `path` scaled about the origin.
PathSet ScaledPaths(const PathSet& path, double scale);

}  // namespace quorin::Pathes
