#include "catalogue/the_game.h"

#include "catalogue/deck.h"

namespace quorin::TheGame {

using C = Chapter;

const std::vector<Chapter>& chapters() {
  static const std::vector kOrder = {C::tetragon,     C::hexagon36,   C::octagram8,
                                     C::tetragonSame, C::hexagonSame, C::octagramSame};
  return kOrder;
}

const OrderedMap<Chapter, std::vector<Chapter>>& tree() {
  static const OrderedMap<Chapter, std::vector<Chapter>> kLines = {
      {C::editor, {C::tetragon, C::hexagon36, C::octagram8, C::hexagonSame, C::octagramSame}},
      {C::tetragon, {C::hexagon36, C::octagram8, C::tetragonSame}},
      {C::tetragonSame, {C::hexagonSame, C::octagramSame}},
      {C::hexagon36, {C::hexagonSame}},
      {C::octagram8, {C::octagramSame}},
  };
  return kLines;
}

const OrderedMap<Chapter, Vec2>& treePositions() {
  static const OrderedMap<Chapter, Vec2> kPositions = {
      {C::editor, {0, 0}},
      {C::tetragon, {0, -1.75f}},
      {C::tetragonSame, {0, -3.5f}},
      {C::hexagon36, {-1.75f, -0.875f}},
      {C::hexagonSame, {-1.75f, -2.625f}},
      {C::octagram8, {1.75f, -0.875f}},
      {C::octagramSame, {1.75f, -2.625f}},
  };
  return kPositions;
}

const OrderedMap<Chapter, Card::Form>& chapterForm() {
  using enum Card::Form;
  static const OrderedMap<Chapter, Card::Form> kForms = {
      {C::tetragon, tetragon},     {C::tetragonSame, tetragon}, {C::hexagon, hexagon},
      {C::hexagon36, hexagon},     {C::hexagonSame, hexagon},   {C::octagram8, octagram},
      {C::octagramSame, octagram},
  };
  return kForms;
}

std::vector<Card> avaliablesCards(const std::function<bool(const Chapter&)>& all_solved) {
  struct Reward {
    const Chapter& chapter;
    const Deck& deck;
    int first_element;
    int last_element;
  };
  static constexpr Reward kRewards[] = {
      {C::tutorial, kTetragonDeck, 0, 3},  //
      {C::tetragon, kTetragonDeck, 4, 9},  //
      {C::tetragon, kHexagonDeck, 0, 5},   //
      {C::tetragon, kOctagramDeck, 0, 5},  //
      {C::octagram8, kOctagramDeck, 6, 14},
  };

  std::vector<Card> cards;
  for (const auto& [chapter, deck, first, last] : kRewards) {
    if (!all_solved(chapter)) continue;
    for (int i = first; i <= last; ++i) {
      cards.emplace_back(deck.sides, deck.form, deck.figure().shapes()[i], true);
    }
  }
  return cards;
}

}  // namespace quorin::TheGame
