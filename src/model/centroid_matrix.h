#pragma once

#include <vector>

#include "geometry/lattice.h"
#include "geometry/path.h"
#include "model/card.h"

namespace quorin {

/// A figure's grid of triangles. Every piece covers whole cells, so the centres of the cells tell
/// all about a board.
struct CentroidMatrix {
  /// For each cell, the number of shown cards that cover it.
  using Imprint = std::vector<int>;

  CentroidMatrix(Lattice matrix, std::vector<PathSet> triangles);

  /// Only a card's first contour counts, and a centre on its edge is not covered.
  Imprint imprint(const std::vector<Card>& cards) const;

  /// The silhouette of the cells with an odd count, one contour a cell. Neighbours share their
  /// corners exactly.
  PathSet Xor(const Imprint& imprint) const;

  static int Odds(const Imprint& imprint);

  /// Cell by cell; `b` is at least as long as `a`.
  static Imprint ImprintSum(const Imprint& a, const Imprint& b);

  Lattice matrix;
  std::vector<PathSet> triangles;
  std::vector<Point2D> centers;
};

}  // namespace quorin
