/*
 * Builds contours by stepping angles around a centre; the editor outline starts empty and folds in
 * one square after another by exclusive or.
 */
#include "geometry/polygons.h"

#include <numbers>

#include "geometry/clipping.h"
#include "geometry/euclid.h"

namespace quorin::Pathes {

using Euclid::AtCircleDeg;

Path2D Polygon(int sides, double r, Point2D center, double rotation) {
  Path2D corners;
  for (int i = 0; i < sides; ++i) {
    corners.push_back(AtCircleDeg(center, 360.0 / sides * i + rotation, r));
  }
  return corners;
}

PathSet Polygon(int sides, float r, Point2D center, float rotation) {
  return {Polygon(sides, double{r}, center, double{rotation})};
}

Path2D octogram(float diameter, Point2D center) {
  const double r = diameter * 0.5;
  // The distance from a tip to the notch beside it. For diameter 2 around the origin it is about
  // 0.414, so the tip (0.707, 0.707) has notches at (0.707, 0.293) and (0.293, 0.707).
  const double edge = r * (std::numbers::sqrt2 - 1);
  Path2D star;
  for (const double axis : {0, 90, 180, 270}) {
    const double diagonal = axis + 45;
    const Point2D tip = AtCircleDeg(center, diagonal, r);
    star.insert(star.end(), {AtCircleDeg(center, axis, r), AtCircleDeg(tip, diagonal - 135, edge),
                             tip, AtCircleDeg(tip, diagonal + 135, edge)});
  }
  return star;
}

PathSet editorForm(float d) {
  PathSet form;
  for (const float rotation : {0, 30, 60}) {
    // Both `d / 2` and `rotation` are floats, which selects the overload that returns a PathSet.
    form = Clipping::Xor(form, Polygon(4, d / 2, {}, rotation), Clipping::kCoarse);
  }
  return form;
}

}  // namespace quorin::Pathes
