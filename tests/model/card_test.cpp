/*
 * Checks how a card changes under its steps and how its form is stored in two bytes. Steps return
 * a changed card and leave the one they start from alone, so the tests can compare before and
 * after.
 */
#include "model/card.h"

#include <gmock/gmock.h>

#include "support/geometry_matchers.h"

namespace quorin {
namespace {

using Form = Card::Form;
using Step = Card::Transformation;

// The point (2, 1) lies on no mirror axis of the square, so a quarter turn or a flip always moves
// it.
Card Dot() { return {4, Form::tetragon, Shape(std::vector{2.0, 1.0}, 0, 0), false}; }

TEST(Card, StepsMoveItsOutlineAboutTheCentre) {
  const auto after = [](Step step) { return Dot().TransformedBy({step}).shape.path[0][0]; };
  // Four quarter turns make a full one, so 5 acts as 1.
  EXPECT_THAT(after(Step::Rotate(5)), IsAt(-1, 2));
  EXPECT_THAT(after(Step::Rotate(-1)), IsAt(1, -2));
  EXPECT_THAT(after(Step::FlipSide(3)), IsAt(-2, 1));
  EXPECT_THAT(after(Step::Visible(true)), IsAt(2, 1));
}

TEST(Card, EveryStepIsUndoneByItsReverse) {
  const Card card = Dot();
  for (const Step step : {Step::Visible(true), Step::Rotate(3), Step::FlipSide(1)}) {
    const Card back = card.TransformedBy(Card::Steps{step, step.reversed()});
    // Without this, a step that did nothing would pass as undone.
    EXPECT_NE(card.TransformedBy({step}), card);
    EXPECT_THAT(back.shape.path, IsOutline(card.shape.path));
    EXPECT_EQ(back.visible, card.visible);
    EXPECT_EQ(back.id, card.id);
  }
  EXPECT_NE(card.copyWithNewId().id, card.id);
}

TEST(Card, FormsSurviveTheirTwoBytes) {
  const auto read_back = [](Form form) {
    const auto [kind, corners] = CardFormExtension::uint8(form);
    return Card::FormWithBytes(kind, corners);
  };
  for (Form form : {Form::button, Form::tetragon, Form::hexagon, Form::octagon, Form::octagram}) {
    EXPECT_EQ(read_back(form), form);
  }
  // The circle is the exception: its bytes read back as a button.
  EXPECT_EQ(read_back(Form::circle), Form::button);
  EXPECT_EQ(Card::FormWithBytes(2, 0), Form::octagram);
  EXPECT_EQ(Card::FormWithBytes(1, 5), std::nullopt);
  EXPECT_EQ(Card::FormWithBytes(3, 8), std::nullopt);
}

}  // namespace
}  // namespace quorin
