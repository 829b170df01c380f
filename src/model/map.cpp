/*
 * Finds, moves and combines the cards of a board. The transforming methods return new cards or a
 * new board and leave this one as it was. `XORPath` folds the visible outlines into one, and
 * `Added` chains two step lists so that a level can undo its turns and then hide its cards.
 */
#include "model/map.h"

#include <algorithm>
#include <numbers>
#include <optional>

#include "base/list_extensions.h"
#include "geometry/euclid.h"
#include "model/figure.h"
#include "model/level.h"

namespace quorin {

Map Map::Test() {
  const auto card = [](int element, double half_turns) {
    const Shape shape(Octogram().shapes()[element].path);
    // 0.75 half turns are 135 degrees.
    const auto turn = AffineTransform::Rotation(half_turns * std::numbers::pi);
    return Card(8, Card::Form::octagram, shape.transformedBy(turn), true);
  };
  return {Level::standardSize, {card(0, 0.75), card(1, -0.75), card(2, 1)}};
}

std::vector<double> Map::Rotate(std::vector<double> coordinates, float degrees) {
  // A last number without a partner stays as it is: of five numbers, the pairs at 0 and 2 are
  // turned.
  for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2) {
    const Vec2 turned = Euclid::Rotate(Vec2(coordinates[i], coordinates[i + 1]), degrees);
    coordinates[i] = turned.x;
    coordinates[i + 1] = turned.y;
  }
  return coordinates;
}

// The pointer leads into `cards` and is invalid once that vector reallocates.
const Card* Map::FindCard(Identifier id) const {
  const auto found = std::ranges::find(cards, id, &Card::id);
  return found == cards.end() ? nullptr : &*found;
}

std::vector<Card> Map::CardsTransformedBy(const StepsById& steps) const {
  return ListExtensions::Map(cards, [&](const Card& card) {
    const Card::Steps* own = steps.Find(card.id);
    return own ? card.TransformedBy(*own) : card;
  });
}

Map Map::TransformedBy(const AffineTransform& transform) const {
  const auto moved = [&](const Card& card) { return card.TransformedBy(transform); };
  return {diameter, ListExtensions::Map(cards, moved)};
}

StepsById Map::GetStartupedTransformations() const {
  StepsById steps;
  for (const Card& card : cards) steps.Set(card.id, {Card::Transformation::Visible(false)});
  return steps;
}

PathSet Map::XORPath(int precision) const {
  std::optional<PathSet> outline;
  for (const Card& card : cards) {
    if (!card.visible) continue;
    // The first visible outline is taken unclipped, so `precision` matters only from the second
    // on. An area under two cards vanishes; under three it is filled again.
    outline = outline ? Clipping::Xor(*outline, card.shape.path, precision) : card.shape.path;
  }
  return std::move(outline).value_or(PathSet());
}

StepsById DictionaryExtensions::Added(StepsById a, const StepsById& b) {
  for (const auto& [id, later] : b) {
    Card::Steps& steps = a[id];
    steps.insert(steps.end(), later.begin(), later.end());
  }
  return a;
}

}  // namespace quorin
