/*
 * Describes a stack of cards by how many visible ones cover the centre of each lattice cell. Where
 * the count is odd the cell belongs to the silhouette, so two overlapping cards cancel out.
 * Imprints are indexed like `triangles`, which links a count back to the cell to draw.
 */
#include "model/centroid_matrix.h"

#include <algorithm>
#include <utility>

#include "base/list_extensions.h"
#include "geometry/clipping.h"
#include "geometry/snapping.h"

namespace quorin {
namespace {

bool IsOdd(int count) { return count % 2 != 0; }

// Needs a first contour of at least three points. Corners (0,0), (3,0) and (0,3) give (1,1).
Point2D CenterOf(const PathSet& triangle) {
  const Path2D& p = triangle.front();
  return {(p[0].x + p[1].x + p[2].x) / 3, (p[0].y + p[1].y + p[2].y) / 3};
}

// Only the outline's first contour is tested; a hidden card or an empty outline covers nothing.
bool Covers(const Card& card, Point2D point) {
  const PathSet& outline = card.shape.path;
  return card.visible && !outline.empty() &&
         Clipping::Contains(outline.front(), point, Clipping::kCoarse);
}

}  // namespace

// `centers` reads the member, as the parameter has been moved from, so `triangles` must be
// initialised before it. The centres come from the cells as they were before the closing below.
CentroidMatrix::CentroidMatrix(Lattice matrix, std::vector<PathSet> triangles)
    : matrix(std::move(matrix)),
      triangles(std::move(triangles)),
      centers(ListExtensions::Map(this->triangles, CenterOf)) {
  // Cells that were turned into place miss the lattice by a hair, and drawn side by side they would
  // let specks of the background through.
  for (PathSet& cell : this->triangles) cell = Pathes::ToClose(cell, this->matrix);
}

CentroidMatrix::Imprint CentroidMatrix::imprint(const std::vector<Card>& cards) const {
  return ListExtensions::Map(centers, [&](Point2D center) -> int {
    return std::ranges::count_if(cards, [&](const Card& card) { return Covers(card, center); });
  });
}

// Counts of 1, 2, 3 and 0 keep the first and third cells. The imprint must not have more entries
// than there are triangles.
PathSet CentroidMatrix::Xor(const Imprint& imprint) const {
  PathSet silhouette;
  for (std::size_t cell = 0; cell < imprint.size(); ++cell) {
    if (IsOdd(imprint[cell])) silhouette.push_back(triangles.at(cell).front());
  }
  return silhouette;
}

int CentroidMatrix::Odds(const Imprint& imprint) { return std::ranges::count_if(imprint, IsOdd); }

// Adding the imprints of two groups of cards equals the imprint of both together. `b` needs an
// entry for each cell of `a`; further ones are ignored.
CentroidMatrix::Imprint CentroidMatrix::ImprintSum(const Imprint& a, const Imprint& b) {
  return ListExtensions::EnumeratedMap(a, [&](int count, int cell) { return count + b.at(cell); });
}

}  // namespace quorin
