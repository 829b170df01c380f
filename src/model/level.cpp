/*
 * Builds levels and derives the step lists that lead between start board and target. `WithShapes`
 * and `withRecipe` make hidden cards and pass them to `withCards`, which applies the steps to
 * reach the target and records, by card identifier, how to undo the turns. The getters work from
 * that record: joined with the hiding steps it leads back to the start, and reversed again it
 * gives the solution.
 */
#include "model/level.h"

#include <functional>
#include <utility>

#include "base/list_extensions.h"
#include "geometry/snapping.h"

namespace quorin {
namespace {

using Step = Card::Transformation;

bool IsIndexOf(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

// Showing and hiding are dropped here, as hiding is added for all cards later. The turns keep
// their order instead of running back to front; turns about one common centre give the same result
// either way.
Card::Steps TurnsUndone(const Card::Steps& steps) {
  return ListExtensions::Map(ListExtensions::Filter(steps, std::mem_fn(&Step::IsRotation)),
                             std::mem_fn(&Step::reversed));
}

}  // namespace

Level Level::WithShapes(const std::vector<int>& path_indexes, const std::vector<Shape>& shapes,
                        Card::Form form, int sides, const StepsByIndex& transformations,
                        const Lattice& matrix) {
  const auto hidden_card = [&](const Shape& shape) { return Card(sides, form, shape, false); };
  // Cards are made for all shapes before any are picked, because the keys of `transformations` are
  // positions in `shapes`, not in `path_indexes`.
  Level level = withCards(ListExtensions::Map(shapes, hidden_card), transformations, standardSize);

  const std::vector<Card> all_cards = std::exchange(level.map.cards, {});
  for (const int index : path_indexes) {
    if (!IsIndexOf(all_cards, index)) continue;
    // The reference holds only until the next `emplace_back`, which may move the cards.
    PathSet& outline = level.map.cards.emplace_back(all_cards[index]).shape.path;
    if (transformations.contains(index)) outline = Pathes::ToClose(outline, matrix);
  }
  return level;
}

Level Level::withRecipe(const MapRecipe& recipe, Card::Form form, int sides) {
  const auto hidden_card = [&](const MapRecipe::Element& element) {
    const Shape shape = FigureCodeBody::shape(element.code, element.points, standardFiling);
    return Card(sides, form, shape, false);
  };
  return withCards(ListExtensions::Map(recipe.elements, hidden_card), recipe.transformations,
                   standardSize);
}

Level Level::withCards(std::vector<Card> cards, const StepsByIndex& transformations,
                       float diameter) {
  StepsById restore;
  for (const auto& [index, steps] : transformations) {
    if (!IsIndexOf(cards, index)) continue;
    cards[index].ApplyTransformations(steps);
    // Recorded even when there are no turns to undo: the entry itself marks the card as part of
    // the solution.
    restore.Set(cards[index].id, TurnsUndone(steps));
  }
  return {{diameter, std::move(cards)}, std::move(restore)};
}

StepsById Level::GetLevelTransformations() const {
  return DictionaryExtensions::Added(restoreTransformation, map.GetStartupedTransformations());
}

StepsById Level::GetVisibilityTransformations() const {
  const StepsById all = GetLevelTransformations();
  StepsById visibility;
  for (const Card& card : map.cards) {
    // `at` finds every card, since the startup steps in `all` list each card of the map.
    visibility.Set(card.id,
                   ListExtensions::Filter(all.at(card.id), std::mem_fn(&Step::isVisibility)));
  }
  return visibility;
}

OrderedMap<Identifier, AffineTransform> Level::GetAffineTransformations() const {
  OrderedMap<Identifier, AffineTransform> transforms;
  for (const Card& card : map.cards) {
    if (const Card::Steps* steps = restoreTransformation.Find(card.id)) {
      transforms.Set(card.id, card.AffineTransformOf(*steps));
    }
  }
  return transforms;
}

StepsById Level::restoreTransformationForQR() const {
  StepsById solution;
  for (const auto& [id, restore] : restoreTransformation) {
    // The card is shown first. Each recorded step is an undone turn, so reversing it once more
    // gives the turn towards the target.
    Card::Steps& steps = solution.Set(id, {Step::Visible(true)});
    for (const Step& step : restore) steps.push_back(step.reversed());
  }
  return solution;
}

}  // namespace quorin
