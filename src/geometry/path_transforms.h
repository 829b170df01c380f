#pragma once

#include "geometry/affine_transform.h"
#include "geometry/path.h"
#include "geometry/vector.h"

namespace quorin::Pathes {

Path2D TransformedBy(const Path2D& path, const AffineTransform& transform);
PathSet TransformedBy(const PathSet& path, const AffineTransform& transform);

/// Narrows to single precision, for drawing.
Contour ToVector2(const Path2D& path);
Contours ToVector2(const PathSet& path);

constexpr double Clamp01(double value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// From `a` to `b`; `t` is clamped to [0, 1].
constexpr double Lerp(double a, double b, double t) { return (b - a) * Clamp01(t) + a; }

}  // namespace quorin::Pathes
