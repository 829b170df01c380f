/*
 * Turns a figure's index tables into outlines and grid cells, and finds figures by code. The
 * constructor lays out the pieces and the grid once at the standard diameter, while `getShapes`
 * and `getShape` compute their outlines anew on each call. The `FigureCodeBody` functions look a
 * code up through `FindFigure`, whose null for an unknown code becomes their empty result.
 */
#include "model/figure.h"

#include <utility>

#include "base/list_extensions.h"

namespace quorin {
namespace {

const Figure* FindFigure(FigureCode code) {
  switch (code) {
    case FigureCode::tetragon: return &Tetragon();
    case FigureCode::hexagon36: return &Hexagon36();
    case FigureCode::hexagon18: return &Hexagon18();
    case FigureCode::octogram: return &Octogram();
    default: return nullptr;
  }
}

bool HasElement(const Figure& figure, int i) {
  return i >= 0 && i < std::ssize(figure.elementsPoints());
}

}  // namespace

// Members are initialised in the order of their declaration. The last two read `design_`, so it
// must stay declared before them.
Figure::Figure(Design design)
    : design_(std::move(design)),
      shapes_(getShapes(standardFiling)),
      centroid_(GetMatrix(standardFiling), getTriangles(GetMatrix(standardFiling))) {}

std::vector<Shape> Figure::getShapes(float d) const {
  return ListExtensions::EnumeratedMap(
      elementsPoints(), [&](const PointList& points, int i) { return Piece(points, d, i); });
}

Shape Figure::getShape(float d, int i) const {
  return HasElement(*this, i) ? Piece(elementsPoints()[i], d, i) : Shape();
}

Shape Figure::getShape(const PointList& points, float d) const { return Piece(points, d, 0); }

std::vector<PathSet> Figure::getTriangles(const Lattice& matrix) const {
  // Leaving here also avoids the division by zero below. With 8 sectors the angle is 45 degrees.
  if (design_.sectors == 0) return {};
  return Pathes::GetTriangles(matrix, trianglePoints(), 360.0 / design_.sectors, design_.sectors);
}

FigureGrid Figure::getTriangles(float d) const {
  if (d == standardFiling) return {matrix(), triangles()};
  const Lattice lattice = GetMatrix(d);
  return {lattice, getTriangles(lattice)};
}

Shape Figure::Piece(const PointList& points, float d, int element) const {
  return {kClear, Shape::kUnstyled, Pathes::remap(GetMatrix(d), points), 0,
          FigureCodeBody::index(figureNumber(), element)};
}

namespace FigureCodeBody {

FigureCode rawValue(std::uint16_t value) {
  // The enum has a fixed underlying type, so this conversion accepts any 16-bit number; the lookup
  // is what rejects unknown ones.
  const FigureCode code{value};
  return FindFigure(code) ? code : FigureCode::none;
}

PointList subscript(FigureCode code, int i) {
  const Figure* figure = FindFigure(code);
  return figure && HasElement(*figure, i) ? figure->elementsPoints()[i] : PointList();
}

Shape shape(FigureCode code, const PointList& points, float d) {
  const Figure* figure = FindFigure(code);
  return figure ? figure->getShape(points, d) : Shape(PathSet());
}

FigureGrid getTriangles(FigureCode code, float d) {
  const Figure* figure = FindFigure(code == FigureCode::hexagon18 ? FigureCode::octogram : code);
  return figure ? figure->getTriangles(d) : FigureGrid();
}

// For 10242 the code is 10242 >> 8 = 40 and the element 2, so the record is {5, 40, -1, 21, 24,
// 29}. A known code with an element that does not exist still gives a record, {1, 40}.
std::vector<int> shapeMatrixPoints(std::uint16_t reference) {
  const FigureCode code = rawValue(reference >> 8);
  if (code == FigureCode::none) return {};
  std::vector<int> record = subscript(code, reference & 0xFF);
  record.insert(record.begin(), {static_cast<int>(record.size()) + 1, static_cast<int>(code)});
  return record;
}

}  // namespace FigureCodeBody
}  // namespace quorin
