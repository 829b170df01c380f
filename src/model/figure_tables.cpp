// The pieces and grids of the four figures, as lattice indexes; -1 is the centre. Level tables and
// level codes refer to elements by their position here.

#include "model/figure.h"

namespace quorin {
namespace {

// The hexagons stand on a corner.
constexpr double kHexagonRotation = 90;

// The tetragon and the octogram share this lattice, so an index means the same point in both
// tables: {10, 31, 0, 8, 16, 19} is element 0 of one and element 5 of the other. Their references
// still differ: 40 * 256 + 0 = 10240 and 80 * 256 + 5 = 20485.
Lattice OctagramLattice(float d) { return Pathes::DeconstructedOctagramMatrix(d, {}, 0); }
// The hexagons are turned alike but use different point functions, so indexes must not be carried
// from one table to the other.
Lattice Hexagon36Lattice(float d) { return Pathes::hexagon36points(d, {}, kHexagonRotation); }
Lattice Hexagon18Lattice(float d) { return Pathes::Hexagon18Points(d, {}, kHexagonRotation); }

}  // namespace

// Eight triangles in each of four sectors, 90 degrees apart, make 32 cells.
const Figure& Tetragon() {
  // Built on the first call and kept until the program ends, so the pointers from `FindFigure`
  // stay valid. An element's position must fit in 8 bits: 256 would spill into the code, and 40
  // would read as 41.
  static const Figure figure({
      .code = FigureCode::tetragon,
      .lattice = OctagramLattice,
      .elements =
          {
              {10, 31, 0, 8, 16, 19},
              {10, 19, 24, 31},
              {-1, 21, 24, 29},
              {10, 19, 21, -1, 29, 31},
              {10, 2, 3, 8, 15, 18},
              {10, 19, 23, 2},
              {2, 23, 24, 31},
              {0, 5, 21, 24},
              {5, 8, 11, 6},
              {6, 11, 16, 21},
          },
      .triangles =
          {
              {0, 3, 2},
              {2, 6, -1},
              {3, 5, 6},
              {2, 3, 6},
              {0, 2, 31},
              {2, -1, 30},
              {2, 30, 31},
              {29, 31, 30},
          },
      .sectors = 4,
  });
  return figure;
}

// Ten triangles in each of eight sectors make 80 cells. Boards of `hexagon18` are checked on this
// grid too, so a change here reaches them. The cells also use points 32, 33 and 47, while the
// elements stop at 31.
const Figure& Octogram() {
  static const Figure figure({
      .code = FigureCode::octogram,
      .lattice = OctagramLattice,
      .elements =
          {
              {10, 31, 0, 3, 4, 7, 8, 11, 12, 15, 16, 19},
              {10, 19, 20, 23, 24, 27, 28, 31},
              {-1, 20, 23, 24, 27, 28},
              {10, 19, 20, -1, 28, 31},
              {31, 4, 12, 19, 10},
              {10, 31, 0, 8, 16, 19},
              {24, 29, -1, 21},
              {24, 31, 10, 19},
              {7, 8, 11, 12, 15, 16, 19},
              {3, 4, 7, 19, 20, 23},
              {0, 3, 4, 7, 19, 20, 23, 24, 27, 28, 31},
              {0, 3, 2, 10, 18, 15, 16, 19, 20, 23, 24, 27, 28, 31},
              {3, 4, 7, 8, 11, 12, 15, 18, 10, 2},
              {27, 26, 23, 24},
              {-1, 20, 23, 26, 27, 28},
          },
      .triangles =
          {
              {0, 3, 1},
              {3, 2, 1},
              {2, 3, 33},
              {2, 33, 32},
              {32, 33, -1},
              {0, 1, 31},
              {1, 2, 31},
              {2, 47, 31},
              {2, 32, 47},
              {-1, 47, 32},
          },
      .sectors = 8,
  });
  return figure;
}

// Nine triangles in each of six sectors, 60 degrees apart, make 54 cells.
const Figure& Hexagon36() {
  static const Figure figure({
      .code = FigureCode::hexagon36,
      .lattice = Hexagon36Lattice,
      .elements =
          {
              {9, 12, 18, 24, 29, 20},
              {27, 2, 11, 12, 18, 24},
              {24, -1, 12, 18},
              {30, -1, 18, 21, 26, 29},
              {0, 3, 14, 23, 24, -1},
              {27, 30, 35, 32},
          },
      .triangles =
          {
              {-1, 26, 32},
              {28, 31, 32},
              {28, 32, 26},
              {28, 26, 25},
              {30, 31, 29},
              {29, 31, 28},
              {29, 28, 27},
              {27, 28, 25},
              {27, 25, 24},
          },
      .sectors = 6,
  });
  return figure;
}

// `sectors` is left out and so stays 0, which makes `Figure::getTriangles` return early. An
// outline may pass a point twice, as element 1 does with point 14.
const Figure& Hexagon18() {
  static const Figure figure({
      .code = FigureCode::hexagon18,
      .lattice = Hexagon18Lattice,
      .elements =
          {
              {14, 8, 6, 3, 2},
              {14, 8, 9, 12, 14, 15, 0, 2},
              {-1, 3, 6},
              {-1, 6, 8, 14, 2, 3},
              {1, 4, 7, 10},
              {0, 3, 4, 1, 16, 13, 12, 15},
              {0, 3, 5, 4, -1, 1, 17},
              {17, 5, 11, 13, -1, 16},
              {5, 6, 9, 12, 14, 10},
              {1, 5, 6, 9, 12, 14},
              {-1, 6, 9, 12},
              {14, 15, -1, 9, 11, 13},
              {0, 2, 7, 11, 12, -1},
              {14, 15, 17, 16},
          },
      .triangles = {{-1, 1, 4}, {0, 2, 1}, {1, 2, 4}, {2, 3, 4}},
  });
  return figure;
}

}  // namespace quorin
