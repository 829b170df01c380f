#pragma once

#include <functional>
#include <string>

#include "geometry/path.h"
#include "geometry/vector.h"

namespace quorin {

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty). Angles are radians, counter-clockwise.
struct AffineTransform {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  static constexpr AffineTransform Identity() { return {}; }
  static constexpr AffineTransform Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static AffineTransform Translate(Vec2 offset) { return Translate(offset.x, offset.y); }
  static constexpr AffineTransform Scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static constexpr AffineTransform Scale(double scale) { return Scale(scale, scale); }
  static AffineTransform Rotation(double radians);

  /// First this transform, then `next`.
  AffineTransform Concatenating(const AffineTransform& next) const;

  /// These three apply the new step first, and this transform after it.
  AffineTransform TranslatedBy(double x, double y) const;
  AffineTransform ScaledBy(double x, double y) const;
  AffineTransform RotatedBy(double radians) const;

  Point2D Execute(Point2D point) const;
  Vec2 Execute(Vec2 point) const;

  /// Exactly, component by component.
  bool Same(const AffineTransform& other) const { return *this == other; }
  bool IsIdentity() const { return Same(Identity()); }
  std::string ToString() const;

  bool operator==(const AffineTransform&) const = default;
};

}  // namespace quorin

template <>
struct std::hash<quorin::AffineTransform> {
  std::size_t operator()(const quorin::AffineTransform& transform) const;
};
