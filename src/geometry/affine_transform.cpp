/*
 * Composes and applies affine maps. `Concatenating` is the general product; scaling and rotating
 * reuse it with the new step as the first operand.
 */
#include "geometry/affine_transform.h"

#include <fmt/core.h>

#include <cmath>

namespace quorin {

AffineTransform AffineTransform::Rotation(double radians) {
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  return {cosine, sine, -sine, cosine, 0, 0};
}

AffineTransform AffineTransform::Concatenating(const AffineTransform& next) const {
  // The offset is where this transform sends the origin, so `next` maps it as a point: a
  // translation by (1, 0) followed by a scale of 2 gives tx = 2.
  const Point2D offset = next.Execute(Point2D{tx, ty});
  return {.a = a * next.a + b * next.c,
          .b = a * next.b + b * next.d,
          .c = c * next.a + d * next.c,
          .d = c * next.b + d * next.d,
          .tx = offset.x,
          .ty = offset.y};
}

AffineTransform AffineTransform::TranslatedBy(double x, double y) const {
  // The same product written out: the new offset passes through this matrix first, so under a
  // scale of 2 a shift by (3, 0) gives tx = 6.
  return {a, b, c, d, a * x + tx + c * y, b * x + ty + d * y};
}

AffineTransform AffineTransform::ScaledBy(double x, double y) const {
  return Scale(x, y).Concatenating(*this);
}

AffineTransform AffineTransform::RotatedBy(double radians) const {
  return Rotation(radians).Concatenating(*this);
}

Point2D AffineTransform::Execute(Point2D point) const {
  return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Vec2 AffineTransform::Execute(Vec2 point) const {
  const auto [x, y] = Execute(Point2D{point.x, point.y});
  return Vec2(x, y);
}

std::string AffineTransform::ToString() const {
  return fmt::format("AffineTransform({} {}, {}, {}, {}, {}, {})", IsIdentity() ? "True" : "False",
                     a, b, c, d, tx, ty);
}

}  // namespace quorin

std::size_t std::hash<quorin::AffineTransform>::operator()(const quorin::AffineTransform& t) const {
  std::size_t combined = 0;
  for (const double value : {t.a, t.b, t.c, t.d, t.tx, t.ty}) {
    // The factor makes the order of the components count.
    combined = combined * 31 + std::hash<double>()(value);
  }
  return combined;
}
