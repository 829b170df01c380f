/*
 * Draws the count of each cell at its centre, and the number of odd cells beside the board. The
 * result holds one path set a cell, in the order of the imprint, and the total last.
 */
#include "outlines/centroid_overlay.h"

#include <string>

#include "geometry/clipping.h"
#include "geometry/path_transforms.h"
#include "outlines/font.h"

namespace quorin {
namespace {

constexpr float kCountSize = 10;
constexpr float kTotalSize = 40;
// Twice the radius of a standard board, 160, to the left of its centre.
constexpr Point2D kTotalPlace{-320, 0};

PathSet Label(int number, float size, Point2D place) {
  return Pathes::TransformedBy(GlyphHelper::Font::Default().Text(std::to_string(number), size),
                               AffineTransform::Translate(place.x, place.y));
}

}  // namespace

std::vector<PathSet> getPolygons(const CentroidMatrix& grid,
                                 const CentroidMatrix::Imprint& imprint) {
  std::vector<PathSet> overlay;
  for (std::size_t i = 0; i < imprint.size(); ++i) {
    // An imprint longer than the grid makes `at` throw before `triangles` is read unchecked.
    const PathSet label = Label(imprint[i], kCountSize, grid.centers.at(i));
    // In an odd cell the number is cut out of the filled triangle.
    overlay.push_back(imprint[i] % 2 ? Clipping::Xor(grid.triangles[i], label, Clipping::kFine)
                                     : label);
  }
  overlay.push_back(Label(CentroidMatrix::Odds(imprint), kTotalSize, kTotalPlace));
  return overlay;
}

}  // namespace quorin
