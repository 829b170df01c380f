#pragma once

#include <vector>

#include "geometry/path.h"

namespace quorin {

/// The points on which the corners of a figure's pieces lie. Its centre is not among them.
using Lattice = std::vector<Point2D>;

/// A contour as indexes into a lattice. A negative index is the centre; one past the end wraps.
using PointList = std::vector<int>;

/// Diameters are board units, rotations degrees.
namespace Pathes {

/// The measures of an eight-pointed star of diameter `d` that is made of two squares.
struct PeakTriangleSide {
  explicit PeakTriangleSide(double diameter);

  double d;
  double r;
  double squareSide;
  double squareR;
  /// The height of the small triangle at each tip, which is also half its base.
  double peakTriangleSide;
};

/// 48 points: the tips, corners and edge crossings of two concentric stars. Truncated to four
/// decimals, and computed only once.
const Lattice& DeconstructedOctagramMatrix(float d, Point2D at_point, double rotation);

/// 36 points: a hexagon cut into triangles of side d/6. Truncated and kept likewise.
const Lattice& hexagon36points(float d, Point2D at_point, double rotation);

/// 18 points: a hexagon cut into triangles of side d/4. Not truncated.
Lattice Hexagon18Points(float d, Point2D at_point, double rotation);

/// The outline through some of the `Hexagon18Points`.
PathSet DeconstructedHexagon(float d, const PointList& indexes, Point2D at_point, double rotation);

/// Truncates every coordinate toward zero to `precision` decimals.
Lattice ToPrecision(Lattice star, int precision);

/// The listed points of the lattice whose centre is `at_point`, bare or as an outline.
Path2D asMatrix(const Lattice& matrix, const PointList& indexes, Point2D at_point = {});
PathSet remap(const Lattice& matrix, const PointList& indexes, Point2D at_point = {});

/// The cells of a grid: all base triangles, then all of them turned by `angle`, `repeats` in all.
std::vector<PathSet> GetTriangles(const Lattice& matrix,
                                  const std::vector<PointList>& triangle_points, double angle,
                                  int repeats);

}  // namespace Pathes
}  // namespace quorin
