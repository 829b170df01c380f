/*
 * Computes distances, directions and points on circles. The circle functions in degrees convert
 * and pass on to those in radians, and the chord functions build on `ChordLength`.
 */
#include "geometry/euclid.h"

#include <algorithm>
#include <cmath>

#include "geometry/bounds.h"

namespace quorin::Euclid {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2 * kPi;

float ToRadians(float degrees) { return degrees * static_cast<float>(kRadiansPerDegree); }

}  // namespace

double Length(Point2D p) { return std::sqrt(p.x * p.x + p.y * p.y); }

double DistanceTo(Point2D p, Point2D q) { return Length({p.x - q.x, p.y - q.y}); }

float DistanceTo(Vec2 p, Vec2 q) {
  const Vec2 way = p - q;
  return std::sqrt(way.x * way.x + way.y * way.y);
}

Point2D Centroid(const PathSet& outline) {
  // The float parameters narrow the corners, so the centre has single precision although `Point2D`
  // holds doubles.
  const auto middle = [](float low, float high) { return low + (high - low) * 0.5f; };
  const auto [min, max] = GetBounds(outline);
  return {middle(min.x, max.x), middle(min.y, max.y)};
}

double MaxDistanceTo(const PathSet& outline, Point2D center) {
  double farthest = 0;
  for (const Path2D& contour : outline) {
    for (const Point2D point : contour) farthest = std::max(farthest, DistanceTo(point, center));
  }
  return farthest;
}

// Swapping the y terms yields a clockwise angle, as `CorrectedAtanRad` expects. For `b` straight
// above `a`, atan2 gives -pi/2 and the result is pi/2.
float RadiansBetween(Vec2 a, Vec2 b) { return CorrectedAtanRad(std::atan2(a.y - b.y, b.x - a.x)); }

float CorrectedAtanRad(float radians) {
  if (std::abs(radians) > kPi) return radians;
  // Zero must take the first branch; the second would make it a full turn.
  return radians <= 0 ? -radians : kTwoPi - radians;
}

// Tries one turn either way and no more: 0.1 with `other` at 6.2 becomes about 6.38.
float NearestedRadians(float radians, float other) {
  // Of equally near candidates, std::min keeps the first.
  return std::min({radians, radians - kTwoPi, radians + kTwoPi},
                  [&](float a, float b) { return std::abs(a - other) < std::abs(b - other); });
}

Point2D AtCircle(Point2D center, double radians, double r) {
  return plus(center, {std::cos(radians) * r, std::sin(radians) * r});
}

Point2D AtCircleDeg(Point2D center, double degrees, double r) {
  return AtCircle(center, degrees * kRadiansPerDegree, r);
}

Vec2 AtCircleRad(Vec2 center, float radians, float r) {
  return center + Vec2(std::cos(radians), std::sin(radians)) * r;
}

Vec2 AtCircleDeg(Vec2 center, float degrees, float r) {
  return AtCircleRad(center, ToRadians(degrees), r);
}

float ChordLength(float r, float radians) { return 2 * r * std::sin(radians / 2); }

float RadiusOfChord(float chord, float radians) { return chord / ChordLength(1, radians); }

float DistanceToChord(float r, float radians) {
  const float chord = ChordLength(r, radians);
  // Pythagoras with half the chord: r = 5 and a chord of 6 give 4.
  return std::sqrt(r * r - chord * chord / 4);
}

Vec2 Rotate(Vec2 v, float degrees) {
  // The point on the unit circle holds the cosine and sine of the angle.
  const Vec2 turn = AtCircleDeg(Vec2(0), degrees, 1.0f);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

}  // namespace quorin::Euclid
