/*
 * Judges a board against its target, either by how often the cards cover each grid cell or by the
 * area in which the two pictures differ. The constructor settles the way once, and `isMapChanged`
 * follows it. Both ways remember what they judged last; if the same comes again, they return false
 * and leave the verdict as it was.
 */
#include "gameplay/map_diff_xor.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "geometry/clipping.h"
#include "model/figure.h"

namespace quorin {
namespace {

std::optional<CentroidMatrix> GridFor(const Map& target) {
  if (target.cards.empty()) return std::nullopt;
  // The first card alone decides on the grid. Without cards or triangles there is none, and boards
  // are judged by area.
  const FigureCode code = target.cards.front().shape.getFigureNumber();
  auto [matrix, triangles] = FigureCodeBody::getTriangles(code, Figure::standardFiling);
  if (triangles.empty()) return std::nullopt;
  return CentroidMatrix(std::move(matrix), std::move(triangles));
}

}  // namespace

MapDiffXOR::MapDiffXOR(const Map& target) : centroid_(GridFor(target)) {
  if (centroid_) {
    current_imprint_ = target_imprint_ = centroid_->imprint(target.cards);
  } else {
    original_path_ = target.XORPath();
  }
}

bool MapDiffXOR::isMapChanged(const Map& board, float current_time) {
  // Set even if the board turns out unchanged, so that a caller can space its checks by it.
  last_time_ = current_time;
  return centroid_ ? isMapChangedGrid(board) : isMapChangedArea(board);
}

bool MapDiffXOR::isMapChangedGrid(const Map& board) {
  if (rendered_map_ && IsSameMap(board, *rendered_map_)) return false;
  rendered_map_ = board;
  // A cell covered once in the target and three times on the board sums to 4, which is even and
  // right; 1 and 2 make 3, which is wrong.
  current_imprint_ = CentroidMatrix::ImprintSum(target_imprint_, centroid_->imprint(board.cards));
  completed_ = CentroidMatrix::Odds(current_imprint_) == 0;
  return true;
}

bool MapDiffXOR::isMapChangedArea(const Map& board) {
  PathSet picture = board.XORPath();
  if (IsSamePathSet(picture, rendered_path_)) return false;
  rendered_path_ = std::move(picture);
  // The XOR leaves what only one of the pictures covers, so missing and surplus parts both add to
  // the area.
  last_area_ = Clipping::Area(Clipping::Xor(original_path_, rendered_path_, Clipping::kFine));
  completed_ = last_area_ < areaSensitivity;
  return true;
}

bool MapDiffXOR::IsSameMap(const Map& a, const Map& b) {
  return std::ranges::equal(a.cards, b.cards, IsSameCard);
}

bool MapDiffXOR::IsSameCard(const Card& a, const Card& b) {
  return a.visible == b.visible && IsSamePathSet(a.shape.path, b.shape.path);
}

void MapDiffXOR::CalculateErrorDeviation() {
  const auto area = [](const Figure& figure, const PointList& triangle) {
    return Clipping::Area(figure.getShape(triangle, Figure::standardFiling).path.front());
  };
  Log("Hexagon36 Peace Area: {}", area(Hexagon36(), {1, 4, 2}));
  Log("Octogram Peace Area: {}", area(Octogram(), {7, 8, 9}));
  Log("Octogram Peace Area: {}", area(Octogram(), {34, 35, 6}));
}

}  // namespace quorin
