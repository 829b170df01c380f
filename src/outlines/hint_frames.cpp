/*
 * Computes the open lines that frame hint boxes, with arrows whose depth follows from their base
 * and slope. ArrowedBox and TitleBox vary the same peaked edge, while ArrowedCornerBox lays its
 * arrow across a chamfer.
 */
#include "outlines/hint_frames.h"

#include <algorithm>
#include <cmath>

#include "geometry/euclid.h"

namespace quorin::Pathes {
namespace {

double ArrowDepth(Vec2 arrow, float alpha) {
  // Half the base times the tangent of `alpha`: a base of 20 at 45 degrees gives a depth of 10.
  // The depth grows without bound as `alpha` nears 90.
  return arrow.x / 2 / std::tan((90 - alpha) * static_cast<float>(Euclid::kRadiansPerDegree));
}

/// A horizontal edge at `y` whose middle rises by `peak`.
Path2D PeakedEdge(Vec2 size, Vec2 arrow, double y, double peak) {
  const double x = size.x / 2, base = arrow.x / 2;
  return {{-x, y}, {-base, y}, {0, y + peak}, {base, y}, {x, y}};
}

}  // namespace

PathSet ArrowedBox(Vec2 size, Vec2 arrow, float alpha) {
  const double depth = ArrowDepth(arrow, alpha);
  // A negative peak points down, which is into the box at the top and out of it at the bottom. The
  // notch is half as deep as the arrow.
  return {PeakedEdge(size, arrow, size.y / 2, -depth / 2),
          PeakedEdge(size, arrow, -size.y / 2, -depth)};
}

PathSet TitleBox(Vec2 size, Vec2 arrow, float alpha) {
  PathSet segments;
  for (const double side : {1, -1}) {
    const Path2D edge = PeakedEdge(size, arrow, side * size.y / 2, side * ArrowDepth(arrow, alpha));
    for (std::size_t i = 1; i < edge.size(); ++i) segments.push_back({edge[i - 1], edge[i]});
  }
  return segments;
}

PathSet ArrowedCornerBox(Vec2 size, Vec2 arrow, float alpha) {
  constexpr float kProportion = 0.42f;
  const float reach = kProportion * std::min(size.x, size.y);
  const float chamfer = kProportion * reach;
  const double left = -size.x / 2, top = size.y / 2, base = arrow.x / 2;
  // The midpoint of the chamfer. From here 225 and 45 degrees run along the chamfer and 135 points
  // outward. In a box of 100 by 100 the chamfer is 17.64, so half a base above about 12.5 would
  // overrun its ends.
  const Point2D middle{left + chamfer / 2, top - chamfer / 2};
  return {{{left, top - reach},
           {left, top - chamfer},
           Euclid::AtCircleDeg(middle, 225, base),
           Euclid::AtCircleDeg(middle, 135, ArrowDepth(arrow, alpha)),
           Euclid::AtCircleDeg(middle, 45, base),
           {left + chamfer, top},
           {left + reach, top}}};
}

}  // namespace quorin::Pathes
