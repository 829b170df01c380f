#include "geometry/clipping.h"

#include <algorithm>
#include <clipper.hpp>
#include <cmath>
#include <optional>
#include <set>

#include "base/list_extensions.h"

namespace quorin::Clipping {
namespace {

using ListExtensions::Map;

/// Converts to and from the integer coordinates in which Clipper works.
class FixedPoint {
 public:
  explicit FixedPoint(int precision) : scale_(std::pow(10.0, precision)) {}

  ClipperLib::IntPoint Encode(Point2D point) const { return {Encode(point.x), Encode(point.y)}; }

  ClipperLib::Path Encode(const Path2D& contour) const {
    return Map(contour, [&](Point2D point) { return Encode(point); });
  }

  Path2D Decode(const ClipperLib::Path& contour) const {
    return Map(contour, [&](ClipperLib::IntPoint p) {
      return Point2D{p.X / scale_, p.Y / scale_};
    });
  }

 private:
  // Clipper intersects edges in doubles, which hold every integer up to here with bits to spare.
  static constexpr double kLimit = 0x1p50;

  ClipperLib::cInt Encode(double value) const {
    const double scaled = value * scale_;
    return std::isnan(scaled) ? 0 : std::llround(std::clamp(scaled, -kLimit, kLimit));
  }

  double scale_;
};

PathSet Combine(ClipperLib::ClipType operation, const PathSet& subject, const PathSet& clip,
                int precision) {
  const FixedPoint fixed(precision);
  ClipperLib::Clipper clipper;
  const auto add = [&](const PathSet& outline, ClipperLib::PolyType role) {
    for (const Path2D& contour : outline) clipper.AddPath(fixed.Encode(contour), role, true);
  };
  add(subject, ClipperLib::ptSubject);
  add(clip, ClipperLib::ptClip);

  ClipperLib::Paths solution;
  clipper.Execute(operation, solution, ClipperLib::pftEvenOdd);
  return Map(solution, [&](const ClipperLib::Path& contour) { return fixed.Decode(contour); });
}

/// How much of the horizontal line at `y` lies inside the outline.
double CoveredWidth(const PathSet& outline, double y) {
  std::vector<double> crossings;
  for (const Path2D& contour : outline) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const Point2D from = contour[i];
      const Point2D to = contour[(i + 1) % contour.size()];
      if ((from.y > y) == (to.y > y)) continue;
      crossings.push_back(std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y)));
    }
  }
  std::ranges::sort(crossings);
  double width = 0;
  for (std::size_t i = 1; i < crossings.size(); i += 2) width += crossings[i] - crossings[i - 1];
  return width;
}

}  // namespace

PathSet Xor(const PathSet& subject, const PathSet& clip, int precision) {
  return Combine(ClipperLib::ctXor, subject, clip, precision);
}

PathSet Union(const PathSet& subject, const PathSet& clip, int precision) {
  return Combine(ClipperLib::ctUnion, subject, clip, precision);
}

PathSet Intersect(const PathSet& subject, const PathSet& clip, int precision) {
  return Combine(ClipperLib::ctIntersection, subject, clip, precision);
}

PathSet Difference(const PathSet& subject, const PathSet& clip, int precision) {
  return Combine(ClipperLib::ctDifference, subject, clip, precision);
}

double Area(const Path2D& contour) {
  double doubled = 0;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const Point2D from = contour[i];
    const Point2D to = contour[(i + 1) % contour.size()];
    doubled += (from.x + to.x) * (to.y - from.y);
  }
  return doubled / 2;
}

double Area(const PathSet& outline) {
  // Not the sum of the signed areas, as the edges of cards almost coincide all the time. Between
  // two neighbouring heights of corners the outline is a row of trapezoids, however it is wound.
  std::set<double> heights;
  for (const Path2D& contour : outline) {
    for (const Point2D corner : contour) heights.insert(corner.y);
  }
  double area = 0;
  std::optional<double> below;
  for (const double above : heights) {
    if (below) area += CoveredWidth(outline, (*below + above) / 2) * (above - *below);
    below = above;
  }
  return area;
}

bool Contains(const Path2D& contour, Point2D point, int precision) {
  constexpr int kInside = 1;
  const FixedPoint fixed(precision);
  return ClipperLib::PointInPolygon(fixed.Encode(point), fixed.Encode(contour)) == kInside;
}

}  // namespace quorin::Clipping
