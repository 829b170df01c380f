/*
 * Computes signs from proportions of their diameter instead of stored drawings. Most are built
 * around the origin from arcs, polygons and points at given angles, then merged with Union or
 * hollowed with Xor. The clipping calls share kPrecision, since the signs are small in their own
 * units.
 */
#include "outlines/signs.h"

#include <cmath>
#include <numbers>

#include "geometry/bounds.h"
#include "geometry/clipping.h"
#include "geometry/euclid.h"
#include "geometry/path_transforms.h"
#include "geometry/polygons.h"
#include "model/figure.h"
#include "outlines/primitives.h"

namespace quorin::Pathes {
namespace {

using Euclid::AtCircleDeg;
using std::numbers::sqrt2;

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr Point2D kOrigin;

// A sign is about one unit across: at two decimals its curves turn lumpy and its motion jerks.
constexpr int kPrecision = 4;

/// Round-tipped arms, evenly spread, that widen toward the centre.
PathSet Arms(int count, double diameter) {
  // The tip's centre lies 4 tips out and its radius is one more, so an arm reaches 5 tips, half
  // the diameter.
  const double tip = diameter / 10;
  const double root = tip * sqrt2;
  PathSet sign;
  for (int i = 0; i < count; ++i) {
    const float axis = 360.0f / count * i;
    const float start = (axis - 90) * Euclid::kRadiansPerDegree;
    Path2D arm = Arc(AtCircleDeg(kOrigin, axis, 4 * tip), tip, start, start + kHalfTurn, 10);
    // The root points lie on a line through the centre, so opposite arms meet along that edge and
    // the union joins them.
    arm.push_back(AtCircleDeg(kOrigin, axis + 90, root));
    arm.push_back(AtCircleDeg(kOrigin, axis - 90, root));
    sign = Clipping::Union(sign, {arm}, kPrecision);
  }
  return sign;
}

}  // namespace

Path2D Checkmark(float r, float width) {
  const Point2D long_tip = AtCircleDeg(kOrigin, 45, r);
  const Point2D short_tip = AtCircleDeg(kOrigin, 135, 0.66f * r);
  const double half = width / 2;
  // The arms meet at a right angle, so their edges cross at half the width times the root of 2: a
  // width of 25 puts the bend's corners at about 17.7 below and above the origin.
  const double bend = half * sqrt2;
  const Path2D mark{
      {0, -bend}, AtCircleDeg(long_tip, -45, half), AtCircleDeg(long_tip, 135, half),
      {0, bend},  AtCircleDeg(short_tip, 45, half), AtCircleDeg(short_tip, 225, half)};
  // Until here the bend is the origin; the shift puts the centroid there.
  const Point2D center = Euclid::Centroid({mark});
  return TransformedBy(mark, AffineTransform::Translate(-center.x, -center.y));
}

PathSet CheckmarkPath(float diameter) { return {Checkmark(diameter / 2, diameter / 4)}; }

PathSet Lock(float d, Point2D center) {
  return Clipping::Union(Polygon(6, d / 2, center, 90.0f), LockArc(d, center), kPrecision);
}

PathSet LockArc(double d, Point2D center) {
  constexpr int kStep = 15;
  const Point2D top{center.x, center.y + 0.55 * d};
  // The feet end 0.35 d above `center`, low enough to meet the slanted top of the hexagon in Lock,
  // whose point is at 0.5 d.
  const double inner = 0.14 * d, outer = 0.26 * d, foot = top.y - 0.2 * d;
  Path2D shackle{{top.x + inner, foot}, {top.x + outer, foot}};
  // The contour climbs the outer arc and returns along the inner one, so the band is a single
  // outline without a hole.
  for (int angle = 0; angle <= 180; angle += kStep) {
    shackle.push_back(AtCircleDeg(top, angle, outer));
  }
  shackle.insert(shackle.end(), {{top.x - outer, foot}, {top.x - inner, foot}});
  for (int angle = 180; angle >= 0; angle -= kStep) {
    shackle.push_back(AtCircleDeg(top, angle, inner));
  }
  return {shackle};
}

PathSet aSquareStar(double d, double rotation) {
  const double side = d / sqrt2;
  const double half_arm = (d - side) / 2;
  Path2D cross;
  for (int i = 0; i < 4; ++i) {
    const double axis = rotation + 90 * i;
    // For d = 10 the notch lies at (1.46, 1.46) relative to the axis, the shoulders at 3.54 along
    // it and the tip at 5, which makes each tip a right angle.
    const Point2D notch = AtCircleDeg(kOrigin, axis + 45, side / 2 - half_arm);
    cross.insert(cross.end(),
                 {AtCircleDeg(kOrigin, axis, d / 2), AtCircleDeg(notch, axis, half_arm * sqrt2),
                  notch, AtCircleDeg(notch, axis + 90, half_arm * sqrt2)});
  }
  return {cross};
}

PathSet Settings(float d) {
  const float r = d / 2;
  PathSet star =
      Clipping::Xor(Polygon(4, r, kOrigin, 0.0f), Polygon(4, r, kOrigin, 45.0f), kPrecision);
  star.push_back(Polygon(4, 0.3 * r, kOrigin, 0.0));
  return star;
}

PathSet plus(double diameter) { return Arms(4, diameter); }

PathSet minus(double diameter) { return Arms(2, diameter); }

PathSet playCard(double diameter) {
  const double width = 0.8 * diameter;
  const double large = 0.25 * width, small = 0.1 * width;
  // The same gap separates top edge, large window, small windows and bottom edge. For a diameter
  // of 100 it is 100 - 40 - 16 = 44, divided by 3, or about 14.7.
  const double gap = (diameter - 2 * large - 2 * small) / 3;
  PathSet windows{Polygon(4, large, {0, diameter / 2 - gap - large}, 0.0)};
  for (const int i : {-1, 0, 1}) {
    windows.push_back(Polygon(4, small, {2.2 * small * i, small + gap - diameter / 2}, 0.0));
  }
  return Clipping::Xor({RoundedRect(Vec2(width, diameter), 0.1 * diameter, 10)}, windows,
                       kPrecision);
}

PathSet pencil(double pencilR, double pencilPoint, double d) {
  // Drawn between -1 and 0.95 and scaled at the end. With r = 0.2 the body stops at 0.6 and the
  // cap starts at 0.7, so a gap of 0.1 parts them whatever the thickness.
  const double r = pencilR;
  const Path2D body{
      {r, 0.8 - r}, {-r, 0.8 - r}, {-r, pencilPoint - 1}, {0, -1}, {r, pencilPoint - 1}};
  Path2D cap = Arc({0, 0.95 - r}, r, 0, kHalfTurn, 8);
  cap.insert(cap.end(), {{-r, 0.9 - r}, {r, 0.9 - r}});
  return ScaledPaths({body, cap}, static_cast<float>(d / 2));
}

PathSet HexTriades(double diameter, double alpha) {
  const double hexagon = 0.6 * diameter;
  const double spread = 0.66 * hexagon;
  const double orbit = diameter * 1.8 / 61;
  const Point2D middle{0, -(hexagon / 2 - (hexagon + spread) / 4) / 2};
  PathSet triad;
  for (int i = 0; i < 3; ++i) {
    const Point2D rest = AtCircleDeg(middle, 90 - 120 * i, spread / 2);
    // The hexagons circle their resting places clockwise, a third of a turn apart in phase.
    // `alpha` 0 and 1 give the same picture, so the motion can loop.
    const Point2D center = AtCircleDeg(rest, -120 * i - 360 * alpha, orbit);
    // Chained Xor clears what exactly two hexagons cover, but fills what all three cover.
    triad = Clipping::Xor(triad, {Polygon(6, hexagon / 2, center, 90.0)}, kPrecision);
  }
  return triad;
}

PathSet OctagramBack(float d) {
  const PathSet piece = Octogram().getShape({18, 7, 8, 16, 24, 27}, d).path;
  const Bounds bounds = GetBounds(piece);
  // With its left edge at a negative x, the piece ends up from -0.55 to 0.45 of its width: bounds
  // of -30 to 10 become -22 to 18. Its height is left as it is.
  return TransformedBy(
      piece, AffineTransform::Translate(std::abs(bounds.min.x) - 0.55 * bounds.width(), 0));
}

}  // namespace quorin::Pathes
