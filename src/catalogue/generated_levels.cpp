#include "catalogue/generated_levels.h"

#include <algorithm>

#include "catalogue/deck.h"
#include "catalogue/packs.h"

namespace quorin {
namespace {

/// Counts `digits` up by one in that base. False once they have wrapped round to all zeros.
bool Increment(std::vector<int>& digits, int base) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit < base) return true;
    *digit = 0;
  }
  return false;
}

/// Shows the chosen elements, the first with the first turn and so on.
StepsByIndex Show(const std::vector<int>& elements, const std::vector<bool>& chosen,
                  const std::vector<int>& turns) {
  using Step = Card::Transformation;
  StepsByIndex steps;
  auto turn = turns.begin();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (chosen[i]) steps.Set(elements[i], {Step::Visible(true), Step::Rotate(*turn++)});
  }
  return steps;
}

const std::vector<StepsByIndex>& generatedTransformations() {
  static const auto kTable = CardTransformationCombinations({0}, 2);
  return kTable;
}

Level GeneratedLevel(int n) {
  const auto& table = generatedTransformations();
  return kOctagramDeck.Deal({0, 1, 2, 3, 4, 5, 6},
                            table[std::min<std::size_t>(n, table.size()) - 1]);
}

}  // namespace

std::vector<StepsByIndex> Combos(const std::vector<int>& elements, int sides, int ofCount) {
  if (sides < 1 || ofCount < 0 || ofCount > std::ssize(elements)) return {};
  std::vector<StepsByIndex> combos;
  std::vector<int> turns(ofCount);
  std::vector<bool> chosen(ofCount, true);
  chosen.resize(elements.size());
  do {
    do {
      combos.push_back(Show(elements, chosen, turns));
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
  } while (Increment(turns, sides));
  return combos;
}

std::vector<StepsByIndex> CardTransformationCombinations(const std::vector<int>& elements,
                                                         int sides) {
  return Combos(elements, sides, 1);
}

const LevelPack& GeneratedPack() {
  static const LevelPack pack({
      .address = MapName::generated,
      .count = static_cast<int>(generatedTransformations().size()),
      .build = GeneratedLevel,
      .clamps = true,
  });
  return pack;
}

Level Generated(int n) { return GeneratedPack().levels(n); }

const std::vector<MapName>& generatedMapNames() { return GeneratedPack().mapNames(); }

}  // namespace quorin
