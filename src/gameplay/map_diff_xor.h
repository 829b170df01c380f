#pragma once

#include <optional>

#include "geometry/path.h"
#include "model/centroid_matrix.h"
#include "model/map.h"

namespace quorin {

/// Decides whether a board shows its target. If the target's first card belongs to a figure, every
/// cell of that figure's grid must be covered as oddly or evenly as in the target. Otherwise the
/// two pictures must differ by less than `areaSensitivity`.
class MapDiffXOR {
 public:
  /// In square board units.
  static constexpr double areaSensitivity = 20;

  explicit MapDiffXOR(const Map& target);

  /// Judges `board` and returns true, unless it is the board that was judged last.
  bool isMapChanged(const Map& board, float current_time);

  /// The latest verdict.
  bool completed() const { return completed_; }

  /// When `isMapChanged` was last called.
  float lastTime() const { return last_time_; }

  /// The grid; none if boards are judged by area.
  const std::optional<CentroidMatrix>& centroid() const { return centroid_; }
  const CentroidMatrix::Imprint& targetImprint() const { return target_imprint_; }

  /// The counts of the target plus those of the board judged last: the odd cells are wrong.
  const CentroidMatrix::Imprint& currentImprint() const { return current_imprint_; }

  /// By how much the board judged last differs from the target; stays 0 on a grid.
  double lastArea() const { return last_area_; }

  /// Whether the cards have the same outlines and visibility, in the same order.
  static bool IsSameMap(const Map& a, const Map& b);
  static bool IsSameCard(const Card& a, const Card& b);
  static bool IsSamePathSet(const PathSet& a, const PathSet& b) { return a == b; }

  /// Logs the areas of the smallest lattice triangles, to hold against `areaSensitivity`.
  static void CalculateErrorDeviation();

 private:
  bool isMapChangedGrid(const Map& board);
  bool isMapChangedArea(const Map& board);

  bool completed_ = false;
  float last_time_ = 0;

  std::optional<CentroidMatrix> centroid_;
  CentroidMatrix::Imprint target_imprint_;
  CentroidMatrix::Imprint current_imprint_;
  std::optional<Map> rendered_map_;

  PathSet original_path_;
  PathSet rendered_path_;
  double last_area_ = 0;
};

}  // namespace quorin
