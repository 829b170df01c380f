#pragma once

#include <vector>

#include "model/level.h"

namespace quorin {

/// A kind of card: the figure it is cut from, its form, and its rotation steps in a full turn.
struct Deck {
  /// A level whose cards are these elements of the figure.
  Level Deal(const std::vector<int>& elements, const StepsByIndex& steps) const {
    return Deal(elements, figure().shapes(), steps);
  }

  /// A level whose cards are those of `shapes`, snapped onto the figure's lattice.
  Level Deal(const std::vector<int>& indexes, const std::vector<Shape>& shapes,
             const StepsByIndex& steps) const {
    return Level::WithShapes(indexes, shapes, form, sides, steps, figure().matrix());
  }

  const Figure& (*figure)();
  Card::Form form;
  int sides;
};

inline constexpr Deck kTetragonDeck{Tetragon, Card::Form::tetragon, 4};
inline constexpr Deck kHexagonDeck{Hexagon36, Card::Form::hexagon, 6};
inline constexpr Deck kOctagramDeck{Octogram, Card::Form::octagram, 8};

}  // namespace quorin
