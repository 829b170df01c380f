#pragma once

#include <array>
#include <optional>
#include <span>

#include "catalogue/deck.h"
#include "model/level.h"

/// The notation of the level tables. A level is a row with a column for each card, which says how
/// that card lies in the target:
///
///     _    hidden
///     V    shown
///     2    shown, then turned so many steps counter-clockwise
///
/// A turn is kept as it is written, be it 0 or more than a full circle, because the start of a
/// level and its level code both replay it.
namespace quorin::level_table {

struct Pose {
  constexpr Pose() = default;
  constexpr Pose(std::optional<int> steps) : shown(true), turn(steps) {}
  constexpr Pose(int steps) : shown(true), turn(steps) {}

  bool shown = false;
  std::optional<int> turn;
};

inline constexpr Pose _;
inline constexpr Pose V(std::nullopt);

inline constexpr int kMaxCards = 6;

/// Columns that a row leaves out are hidden.
using Solution = std::array<Pose, kMaxCards>;

/// A level that names its cards' outlines too, as points of the figure's lattice.
struct Recipe {
  std::span<const int> outlines[kMaxCards];
  Solution solution;
};

/// The steps of level `n`, for the elements from `first_element` up. Level 0 has none, and a number
/// past the table has those of its last row.
StepsByIndex StepsOf(std::span<const Solution> table, int n, int first_element = 0);

Level Build(const Recipe& recipe, const Deck& deck);

}  // namespace quorin::level_table
