/*
 * Checks that a level is built from shapes and a table of steps, and that it can be taken from its
 * target back to its start. Most tests share ThreeCards, whose table lists card 1 before card 0 so
 * that a change of order shows. The last one checks how the cards of a map combine into one
 * outline.
 */
#include "model/level.h"

#include <gmock/gmock.h>

#include "support/geometry_matchers.h"

namespace quorin {
namespace {

using Step = Card::Transformation;
using Steps = Card::Steps;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Step kShow = Step::Visible(true);
constexpr Step kHide = Step::Visible(false);

/// Element 1 turned, element 0 shown, element 2 left out of the target.
Level ThreeCards() {
  // The tetragon has no element 20, so only three cards come out.
  return Level::WithShapes({0, 1, 2, 20}, Tetragon().shapes(), Card::Form::tetragon, 4,
                           {{1, {kShow, Step::Rotate(3)}}, {0, {kShow}}}, Tetragon().matrix());
}

TEST(Level, TheTargetIsTurnedAndSnapped) {
  const auto [diameter, cards] = ThreeCards().map;
  EXPECT_EQ(diameter, 320);
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_TRUE(cards[0].visible && cards[1].visible && !cards[2].visible);
  // The comparison is exact: after the turn, the corners are points of the matrix itself and carry
  // no rounding.
  EXPECT_EQ(cards[1].shape.path, Pathes::remap(Tetragon().matrix(), {2, 11, 16, 23}));
}

TEST(Level, TheStartIsHiddenAndUnturned) {
  const Level level = ThreeCards();
  for (const Card& card : level.GetRestoredMap().cards) {
    EXPECT_FALSE(card.visible);
    EXPECT_THAT(card.shape.path, IsOutline(Tetragon().shapes()[card.shape.ElementIndex()].path));
  }
  const Card& turned = level.map.cards[1];
  EXPECT_THAT(turned.TransformedBy(level.GetAffineTransformations().at(turned.id)).shape.path,
              IsOutline(Tetragon().shapes()[1].path));
}

TEST(Level, StepListsKeepTheOrderOfTheTable) {
  const Level level = ThreeCards();
  const auto entry = [&](int card, Steps steps) {
    return std::pair(level.map.cards[card].id, steps);
  };
  // The way back reverses both the order and the steps: show, turn by 3 becomes turn by -3, hide.
  // Card 2 has no entry in the table and follows at the end with a bare hide.
  EXPECT_THAT(level.GetLevelTransformations(), ElementsAre(entry(1, {Step::Rotate(-3), kHide}),
                                                           entry(0, {kHide}), entry(2, {kHide})));
  EXPECT_THAT(level.restoreTransformationForQR(),
              ElementsAre(entry(1, {kShow, Step::Rotate(3)}), entry(0, {kShow})));
}

TEST(Level, StepsForCardsThatDoNotExistAreIgnored) {
  // The only valid index is 0; -1 and 1 lie just outside it on either side.
  const Level level = Level::withCards({Card()}, {{-1, {kShow}}, {1, {kShow}}}, 100);
  EXPECT_FALSE(level.map.cards.at(0).visible);
  EXPECT_THAT(level.restoreTransformation, IsEmpty());
}

TEST(Map, VisibleCardsCancelWhereTheyOverlap) {
  const Card box{Shape(Box(0, 0, 4, 4))};
  const Card shifted{Shape(Box(1, 0, 4, 4))};
  const Card hidden = shifted.TransformedBy({kHide});
  const auto outline = [](std::vector<Card> cards) { return Map{320, cards}.XORPath(); };
  EXPECT_THAT(outline({hidden}), IsEmpty());
  EXPECT_EQ(outline({hidden, box}), box.shape.path);
  EXPECT_THAT(outline({box, box}), IsEmpty());
  // Each box has an area of 16 and they share 12, so 16 + 16 - 2 * 12 = 8 remains. With a third
  // card, the two equal boxes cancel and 16 is left.
  EXPECT_EQ(Clipping::Area(outline({box, shifted})), 8);
  EXPECT_EQ(Clipping::Area(outline({box, box, shifted})), 16);
}

}  // namespace
}  // namespace quorin
