#include "catalogue/level_table.h"

#include <algorithm>

namespace quorin::level_table {
namespace {

StepsByIndex Steps(const Solution& solution, int element) {
  StepsByIndex steps;
  for (const Pose& pose : solution) {
    if (pose.shown) steps[element].push_back(Card::Transformation::Visible(true));
    if (pose.turn) steps[element].push_back(Card::Transformation::Rotate(*pose.turn));
    ++element;
  }
  return steps;
}

}  // namespace

StepsByIndex StepsOf(std::span<const Solution> table, int n, int first_element) {
  if (n < 1) return {};
  return Steps(table[std::min<std::size_t>(n, table.size()) - 1], first_element);
}

Level Build(const Recipe& recipe, const Deck& deck) {
  MapRecipe map{{}, Steps(recipe.solution, 0)};
  for (const auto points : recipe.outlines) {
    map.elements.push_back({deck.figure().figureNumber(), {points.begin(), points.end()}});
  }
  return Level::withRecipe(map, deck.form, deck.sides);
}

}  // namespace quorin::level_table
