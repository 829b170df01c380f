#pragma once

#include <vector>

#include "base/identifier.h"
#include "base/ordered_map.h"
#include "geometry/clipping.h"
#include "geometry/vector.h"
#include "model/card.h"
#include "model/color_scheme.h"

namespace quorin {

using StepsById = OrderedMap<Identifier, Card::Steps>;

struct CardSheet;

/// A board, centred on the origin.
struct Map {
  /// The board shown where there is no real one. Its cards belong to no figure.
  static Map Test();

  /// Turns the pairs of x0, y0, x1, y1 and so on about the origin, in single precision.
  static std::vector<double> Rotate(std::vector<double> coordinates, float degrees);

  /// The form of the first card; a circle if there is none.
  Card::Form form() const { return cards.empty() ? Card::Form::circle : cards.front().form; }

  /// The card with that identifier, or null.
  const Card* FindCard(Identifier id) const;

  /// Applies to each card the steps listed for it.
  std::vector<Card> CardsTransformedBy(const StepsById& steps) const;
  Map TransformedBy(const StepsById& steps) const { return {diameter, CardsTransformedBy(steps)}; }
  Map TransformedBy(const AffineTransform& transform) const;

  /// The steps with which every level starts: each card is hidden.
  StepsById GetStartupedTransformations() const;

  /// What the player sees: the visible cards, cancelling where they overlap.
  PathSet XORPath(int precision = Clipping::kFine) const;

  /// The cards as framed miniatures, in columns that follow the tray's pattern.
  CardSheet minicards(float card_render_diameter, const ColorScheme& scheme) const;

  float diameter = 0;
  /// Their identifiers are distinct.
  std::vector<Card> cards;
};

/// A board that is not round, with its width and height.
struct CardSheet {
  Map map;
  Vec2 size{0};
};

namespace DictionaryExtensions {

/// For each card its steps in `a`, then its steps in `b`.
StepsById Added(StepsById a, const StepsById& b);

}  // namespace DictionaryExtensions
}  // namespace quorin
