/*
 * Applies one conversion to each point through Map; the outline overloads pass their contours to
 * the contour overloads, so the arithmetic for a point stands in one place and the inputs stay
 * untouched.
 */
#include "geometry/path_transforms.h"

#include "base/list_extensions.h"

namespace quorin::Pathes {

using ListExtensions::Map;

Path2D TransformedBy(const Path2D& path, const AffineTransform& transform) {
  return Map(path, [&](Point2D point) { return transform.Execute(point); });
}

PathSet TransformedBy(const PathSet& path, const AffineTransform& transform) {
  return Map(path, [&](const Path2D& contour) { return TransformedBy(contour, transform); });
}

Contour ToVector2(const Path2D& path) {
  return Map(path, [](Point2D point) { return Vec2(point.x, point.y); });
}

Contours ToVector2(const PathSet& path) {
  return Map(path, [](const Path2D& contour) { return ToVector2(contour); });
}

}  // namespace quorin::Pathes
