/*
 * Evaluates a cubic curve by its Bernstein weights and flattens it into points.
 */
#include "outlines/bezier_curve.h"

namespace quorin {

Point2D BezierCurveTwo::position(double t) const {
  const double u = 1 - t;
  const auto blend = [&](double Point2D::*axis) {
    return u * u * u * origin.*axis + 3 * u * u * t * controlA.*axis +
           3 * u * t * t * controlB.*axis + t * t * t * destination.*axis;
  };
  return {blend(&Point2D::x), blend(&Point2D::y)};
}

Path2D BezierCurveTwo::render(int segments) const {
  Path2D points;
  // Four segments give t = 0.25, 0.5 and 0.75 here; below two, only the destination is returned.
  for (int i = 1; i < segments; ++i) points.push_back(position(static_cast<double>(i) / segments));
  points.push_back(destination);
  return points;
}

}  // namespace quorin
