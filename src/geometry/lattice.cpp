/*
 * Lays out octagram and hexagon lattices and turns lists of indexes into contours through their
 * points. Indexes pick points by position, so reordering what a builder emits would reshape the
 * cells drawn from it. The octagram and the 36-point hexagon go through a truncating cache, while
 * the 18-point one is built anew on each call and not truncated.
 */
#include "geometry/lattice.h"

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "base/list_extensions.h"
#include "geometry/euclid.h"
#include "geometry/path_transforms.h"

namespace quorin::Pathes {
namespace {

using Euclid::AtCircleDeg;

// Digits beyond these are cut, not rounded, so a tiny change in a constant can move a point by a
// whole 0.0001.
constexpr int kLatticeDecimals = 4;

// Single precision on purpose, like Euclid::kRadiansPerDegree.
constexpr double kSqrt2 = std::numbers::sqrt2_v<float>;

Lattice OctagramPoints(float d, Point2D center, double rotation) {
  const PeakTriangleSide outer(d);
  const double peak = outer.peakTriangleSide;
  // The inner star's tips lie two peaks further in on every side. For d = 2 the peak is about
  // 0.293 and the inner radius about 0.414.
  const PeakTriangleSide inner(outer.d - 4 * peak);
  const double inner_peak = inner.peakTriangleSide;
  const double inner_tip = outer.r - 2 * peak;
  // Equal, but for rounding, to `inner.squareR`, the distance from the centre to the sides of the
  // inner squares.
  const double inner_crossing = (outer.squareR - peak) * 0.5 * kSqrt2;

  Lattice points;
  // Held back until all quarters are done: the eight main points of each quarter take indexes 0 to
  // 31, these four take 32 to 47.
  Lattice last_points;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const double axis = quarter * 90 + rotation;
    const double diagonal = axis + 45;
    const auto at = [&](double angle, double r) { return AtCircleDeg(center, angle, r); };
    // The concave corner that follows the tip at `angle` of a star of radius `r`.
    const auto corner = [&](double angle, double r, double depth) {
      return AtCircleDeg(at(angle, r - depth), angle + 90, depth);
    };
    points.insert(points.end(),
                  {at(axis, outer.r), at(axis, outer.r - peak), at(axis, inner_tip),
                   corner(axis, outer.r, peak), at(diagonal, outer.r), at(diagonal, outer.r - peak),
                   at(diagonal, inner_crossing), corner(diagonal, outer.r, peak)});
    last_points.insert(last_points.end(),
                       {at(axis, inner_crossing), corner(axis, inner.r, inner_peak),
                        at(diagonal, inner_tip), corner(diagonal, inner.r, inner_peak)});
  }
  points.insert(points.end(), last_points.begin(), last_points.end());
  return points;
}

Lattice Hexagon36Points(float d, Point2D center, double rotation) {
  // Three steps reach a corner, which gives rings of 6, 12 and 18 points, 36 without the centre.
  const double step = d / 6.0;
  Lattice points;
  for (int side = 0; side < 6; ++side) {
    const double spoke = side * 60 + rotation;
    // The direction from this corner to the next one.
    const double along = spoke + 120;
    const Point2D corner = AtCircleDeg(center, spoke, d / 2.0);
    const Point2D inner = AtCircleDeg(center, spoke, 2 * step);
    points.insert(points.end(), {corner, inner, AtCircleDeg(center, spoke, step),
                                 AtCircleDeg(corner, along, step), AtCircleDeg(inner, along, step),
                                 AtCircleDeg(corner, along, 2 * step)});
  }
  return points;
}

/// By diameter, centre and rotation.
using Cache = std::map<std::tuple<float, double, double, double>, Lattice>;

// The reference stays good through later calls, as `std::map` doesn't move its entries. An empty
// lattice marks a key just inserted, since both builders always return points.
const Lattice& Truncated(Cache& cache, Lattice build(float, Point2D, double), float d,
                         Point2D center, double rotation) {
  Lattice& lattice = cache[{d, center.x, center.y, rotation}];
  if (lattice.empty()) lattice = ToPrecision(build(d, center, rotation), kLatticeDecimals);
  return lattice;
}

}  // namespace

// Each value after the first uses earlier ones, so the members must be declared in this order.
// `peakTriangleSide` is how far a tip of one square rises above the other's side.
PeakTriangleSide::PeakTriangleSide(double diameter)
    : d(diameter),
      r(d / 2),
      squareSide(r * kSqrt2),
      squareR(squareSide / 2),
      peakTriangleSide((d - squareSide) / 2) {}

const Lattice& DeconstructedOctagramMatrix(float d, Point2D at_point, double rotation) {
  static Cache octagramCached;
  return Truncated(octagramCached, OctagramPoints, d, at_point, rotation);
}

const Lattice& hexagon36points(float d, Point2D at_point, double rotation) {
  static Cache hexagon36Cached;
  return Truncated(hexagon36Cached, Hexagon36Points, d, at_point, rotation);
}

Lattice Hexagon18Points(float d, Point2D at_point, double rotation) {
  const double step = d / 4.0;
  Lattice points;
  for (int side = 0; side < 6; ++side) {
    const double spoke = side * 60 + rotation;
    const Point2D corner = AtCircleDeg(at_point, spoke, 2 * step);
    points.insert(points.end(), {corner, AtCircleDeg(at_point, spoke, step),
                                 AtCircleDeg(corner, spoke + 120, step)});
  }
  return points;
}

PathSet DeconstructedHexagon(float d, const PointList& indexes, Point2D at_point, double rotation) {
  return remap(Hexagon18Points(d, at_point, rotation), indexes, at_point);
}

Lattice ToPrecision(Lattice star, int precision) {
  const double scale = std::pow(10.0, precision);
  // Adding zero leaves no negative zero behind.
  const auto truncate = [&](double value) { return std::trunc(value * scale) * (1 / scale) + 0.0; };
  for (Point2D& point : star) point = {truncate(point.x), truncate(point.y)};
  return star;
}

Path2D asMatrix(const Lattice& matrix, const PointList& indexes, Point2D at_point) {
  return ListExtensions::Map(indexes, [&](int index) {
    // A negative index stands for the centre, which the lattices leave out.
    return index < 0 ? at_point : ListExtensions::Looped(matrix, index).value_or(at_point);
  });
}

PathSet remap(const Lattice& matrix, const PointList& indexes, Point2D at_point) {
  return {asMatrix(matrix, indexes, at_point)};
}

std::vector<PathSet> GetTriangles(const Lattice& matrix,
                                  const std::vector<PointList>& triangle_points, double angle,
                                  int repeats) {
  std::vector<PathSet> cells;
  for (int step = 0; step < repeats; ++step) {
    // Turns about the origin, so the matrix should be centred there. With three triangles, cell 5
    // is the third one turned once.
    const auto turn = AffineTransform::Rotation(step * angle * Euclid::kRadiansPerDegree);
    for (const PointList& triangle : triangle_points) {
      cells.push_back(TransformedBy(remap(matrix, triangle), turn));
    }
  }
  return cells;
}

}  // namespace quorin::Pathes
