#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/lattice.h"
#include "model/centroid_matrix.h"
#include "model/figure_code.h"
#include "model/shape.h"

namespace quorin {

/// A lattice and the cells into which it is cut.
struct FigureGrid {
  Lattice matrix;
  std::vector<PathSet> triangles;
};

/// A family of pieces, its elements, whose corners lie on one lattice.
class Figure {
 public:
  /// The diameter at which pieces are built.
  static constexpr float standardFiling = 310;

  struct Design {
    FigureCode code;
    std::function<Lattice(float d)> lattice;
    std::vector<PointList> elements;
    /// One sector of the grid, which is repeated `sectors` times around the centre.
    std::vector<PointList> triangles;
    int sectors = 0;
  };

  explicit Figure(Design design);

  FigureCode figureNumber() const { return design_.code; }
  const std::vector<PointList>& elementsPoints() const { return design_.elements; }
  const std::vector<PointList>& trianglePoints() const { return design_.triangles; }

  /// These four are at the standard size.
  const std::vector<Shape>& shapes() const { return shapes_; }
  const Lattice& matrix() const { return centroid_.matrix; }
  const std::vector<PathSet>& triangles() const { return centroid_.triangles; }
  const CentroidMatrix& centroid() const { return centroid_; }

  Lattice GetMatrix(float d) const { return design_.lattice(d); }
  std::vector<Shape> getShapes(float d) const;
  /// Element `i`, or an empty shape if there is no such element.
  Shape getShape(float d, int i) const;
  /// Any outline on the lattice. Its reference names element 0.
  Shape getShape(const PointList& points, float d) const;
  std::vector<PathSet> getTriangles(const Lattice& matrix) const;
  FigureGrid getTriangles(float d) const;

 private:
  Shape Piece(const PointList& points, float d, int element) const;

  Design design_;
  std::vector<Shape> shapes_;
  CentroidMatrix centroid_;
};

const Figure& Tetragon();
const Figure& Hexagon36();
/// Has no grid of its own: its `trianglePoints` are never laid out, so its `triangles` are empty.
const Figure& Hexagon18();
const Figure& Octogram();

/// The figures by their codes. A code that names none gives empty results.
namespace FigureCodeBody {

/// The `Shape::reference` of element `i`.
constexpr std::uint16_t index(FigureCode code, int i) { return static_cast<int>(code) << 8 | i; }

/// The code with that number, or `none`.
FigureCode rawValue(std::uint16_t value);

/// The points of element `i`.
PointList subscript(FigureCode code, int i);

Shape shape(FigureCode code, const PointList& points, float d);

/// The grid on which boards of that figure are checked. `hexagon18` borrows the octogram's.
FigureGrid getTriangles(FigureCode code, float d);

/// The element behind a reference: the number of items that follow, the figure code, the points.
std::vector<int> shapeMatrixPoints(std::uint16_t reference);

}  // namespace FigureCodeBody
}  // namespace quorin
