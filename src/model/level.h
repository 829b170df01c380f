#pragma once

#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "geometry/lattice.h"
#include "model/card.h"
#include "model/color_scheme.h"
#include "model/figure.h"
#include "model/map.h"

namespace quorin {

/// The steps that make a level's target, by the position of the shape or card they apply to.
using StepsByIndex = OrderedMap<int, Card::Steps>;

/// A level that brings its own outlines.
struct MapRecipe {
  struct Element {
    FigureCode code = FigureCode::none;
    PointList points;
  };

  std::vector<Element> elements;
  StepsByIndex transformations;
};

/// One puzzle: the board to reach, and the way from it back to the board on which play begins.
struct Level {
  /// The diameter of a built-in board, and that of the pieces inside it.
  static constexpr float standardSize = 320;
  static constexpr float standardFiling = Figure::standardFiling;

  /// One new card for each of `path_indexes` that names a shape. It is hidden and unturned unless
  /// it has steps, after which its outline is snapped onto `matrix`.
  static Level WithShapes(const std::vector<int>& path_indexes, const std::vector<Shape>& shapes,
                          Card::Form form, int sides, const StepsByIndex& transformations,
                          const Lattice& matrix);

  /// These two snap nothing. Steps for a position without a card are ignored.
  static Level withRecipe(const MapRecipe& recipe, Card::Form form, int sides);
  static Level withCards(std::vector<Card> cards, const StepsByIndex& transformations,
                         float diameter);

  /// For each card, the steps from the target to the start: its turns undone, then hidden.
  StepsById GetLevelTransformations() const;

  /// The board on which play begins.
  Map GetRestoredMap() const { return map.TransformedBy(GetLevelTransformations()); }

  /// The two halves of `GetLevelTransformations`: showing and hiding, and moving.
  StepsById GetVisibilityTransformations() const;
  OrderedMap<Identifier, AffineTransform> GetAffineTransformations() const;

  /// The solution: the steps that lead from the start board to the target.
  StepsById restoreTransformationForQR() const;

  /// The target.
  Map map;
  /// For each card of the solution, the turns that bring it back to its unturned outline.
  StepsById restoreTransformation;
  /// A level from a level code may bring its own colours.
  std::optional<ColorScheme> embededScheme;
};

}  // namespace quorin
