/*
 * Generates the basic contours from which other outlines are assembled: arcs, sectors, rectangles
 * and bars. RoundedRect depends on Rect's corner order and on Arc leaving out its end.
 */
#include "outlines/primitives.h"

#include <algorithm>
#include <numbers>

#include "geometry/euclid.h"
#include "geometry/path_transforms.h"

namespace quorin::Pathes {

Path2D Arc(Point2D point, float radius, float startAngle, float endAngle, int n) {
  Path2D arc;
  for (int i = 0; i < n; ++i) {
    // Dividing by `n`, not `n` - 1, keeps the end out: from 0 to a half turn with n = 4 the points
    // lie at 0, 45, 90 and 135 degrees.
    const float step = (endAngle - startAngle) / n;
    arc.push_back(Euclid::AtCircle(point, startAngle + i * step, radius));
  }
  return arc;
}

Path2D Pie(double r, Point2D center, double start, double length) {
  constexpr int kSteps = 15;
  Path2D pie;
  // Unlike Arc, this includes both ends, so 16 rim points precede the centre.
  for (int i = 0; i <= kSteps; ++i) {
    pie.push_back(Euclid::AtCircleDeg(center, start + i * length / kSteps, r));
  }
  pie.push_back(center);
  return pie;
}

PathSet Pie(float r, Point2D center, float start, float length) {
  // The double arguments select the other overload; floats would make this one call itself.
  return {Pie(double{r}, center, double{start}, double{length})};
}

Path2D Rect(Vec2 size) {
  const double x = size.x / 2, y = size.y / 2;
  return {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
}

Path2D RoundedRect(Vec2 size, float corner, int n) {
  constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
  // Directions from each corner to the middle, in the order of Rect: top right, top left, bottom
  // left, bottom right. The quarter arcs below rely on the same order.
  constexpr double kInward[] = {225, -45, 45, 135};
  const Path2D corners = Rect(size);
  Path2D outline;
  for (int i = 0; i < 4; ++i) {
    const Point2D center = Euclid::AtCircleDeg(corners[i], kInward[i], corner);
    const Path2D arc = Arc(center, corner, i * kQuarterTurn, (i + 1) * kQuarterTurn, n);
    outline.insert(outline.end(), arc.begin(), arc.end());
  }
  return outline;
}

PathSet HexButton(Vec2 size) {
  const double x = size.x / 2, y = size.y / 2;
  // A bar of 100 by 40 has its flat edges end at 40 and its tips at 50. It must be at least half
  // as wide as high, or the edges cross.
  const double flat = x - size.y / 4;
  return {{{-flat, -y}, {-x, 0}, {-flat, y}, {flat, y}, {x, 0}, {flat, -y}}};
}

PathSet FacetRect(Vec2 size, float facet) {
  const double x = size.x / 2, y = size.y / 2;
  // At a `facet` of 0.5 the cuts meet in the middle of the shorter sides; beyond that they cross.
  const double f = std::min(size.x, size.y) * facet;
  return {{{f - x, -y},
           {-x, f - y},
           {-x, y - f},
           {f - x, y},
           {x - f, y},
           {x, y - f},
           {x, f - y},
           {x - f, -y}}};
}

PathSet ScaledPaths(const PathSet& path, double scale) {
  return TransformedBy(path, AffineTransform::Scale(scale));
}

}  // namespace quorin::Pathes
