/*
 * Checks colours, card outlines and the sheet of small cards against numbers worked out by hand.
 * Colours are compared through IsBytes, outlines through the shared geometry matchers.
 */
#include <gmock/gmock.h>

#include "model/card_form.h"
#include "model/sight.h"
#include "support/geometry_matchers.h"

namespace quorin {
namespace {

using Form = Card::Form;
using testing::FieldsAre;
using testing::FloatEq;
using testing::FloatNear;

auto IsBytes(float r, float g, float b) {
  // The tolerance is about 0.0026 of a byte, so a derived 67.15 that had been rounded to 67 would
  // fail.
  const auto near = [](float byte) { return FloatNear(byte / 255, 1e-5f); };
  return FieldsAre(near(r), near(g), near(b), 1);
}

TEST(ColorScheme, DerivedColoursAndBlends) {
  EXPECT_THAT(ColorScheme::defaultScheme.highlightedOutlineColor, IsBytes(67.15, 67.15, 67.15));
  EXPECT_THAT(ColorScheme::octagram4Scheme.highlightedOutlineColor, IsBytes(166.6, 113.4, 15.4));
  EXPECT_THAT(ColorScheme::octagram8Scheme.backgroundColor, IsBytes(246.8, 220.6, 223.6));

  const auto blend = [](float t) {
    return ColorScheme::Lerp(ColorScheme::defaultScheme, ColorScheme::hexagonScheme, t);
  };
  // A share below 0 gives the first scheme itself and does not extrapolate beyond it.
  EXPECT_EQ(blend(-1), ColorScheme::defaultScheme);
  EXPECT_THAT(blend(0.5f).outlineColor, IsBytes(138, 129.5, 115.5));
}

TEST(Sight, IsFoundByItsExactName) {
  EXPECT_EQ(Sight::Named("sight-blackOnWhite").scheme, ColorScheme::blackOnWhite);
  EXPECT_EQ(Sight::Named("sight-blackonwhite").scheme, std::nullopt);
}

TEST(CardForm, ThePolygonsTouchTheirInscribedCircle) {
  for (const Form form : {Form::button, Form::tetragon, Form::hexagon, Form::octagon}) {
    const float r = CardFormExtension::OutRadiusToInscribeCircle(form, 10);
    const Path2D corners = CardFormExtension::Path(form, 2 * r).at(0);
    // The middle of an edge is the point of a regular polygon nearest its centre. For the tetragon
    // r is 14.14, and the middle of its first edge lies 10 away.
    EXPECT_NEAR(Euclid::Length(Euclid::plus(corners[0], corners[1])) / 2, 10, 1e-4);
    EXPECT_THAT(corners[0], form == Form::button ? IsAt(r, 0.0f) : IsAt(0.0f, r));
  }
}

TEST(CardForm, ARimIsTwoLinesWithAGap) {
  EXPECT_THAT(CardFormExtension::TwoLines(Form::button, 0.01f, 0.001f),
              FieldsAre(FloatEq(0.0015f), FloatEq(0.003f), FloatEq(0.003f)));

  const auto [diameter, rims] = CardFormExtension::buttonMap(Form::tetragon, 75);
  EXPECT_EQ(diameter, 77);
  ASSERT_EQ(rims.size(), 2u);
  EXPECT_FLOAT_EQ(rims[0].shape.lineWidth, 2.1f);
  EXPECT_THAT(rims[0].shape.path[0][0], IsAt(0, 37.5));
  // The second rim starts 7.35 further in than the first, from 37.5 to 30.15, which is 3.5 line
  // widths of 2.1.
  EXPECT_THAT(rims[1].shape.path[0][0], IsAt(0, 37.5 - 1.05 - 4.2 - 2.1));
}

TEST(CardSheet, FramesEveryCardInCentredColumns) {
  const ColorScheme& scheme = ColorScheme::blackOnWhite;
  Map board{320, std::vector(4, Card(Shape(Box(-160, -160, 320, 320))))};
  board.cards[1].visible = false;

  const auto [sheet, size] = board.minicards(60, scheme);
  // A card of 60 takes a cell of 80, so four cards fill three columns and two rows.
  EXPECT_THAT(size, IsAt(240, 160));
  EXPECT_EQ(sheet.diameter, 240);
  // Each card is followed by its frame: board card 1 is at index 2 and its frame at 3.
  ASSERT_EQ(sheet.cards.size(), 8u);
  EXPECT_THAT(sheet.cards[0].shape.path, IsOutline(Box(-110, -30, 60, 60)));
  EXPECT_EQ(sheet.cards[0].shape.fillColor, scheme.outlineColor);

  const Card& hidden = sheet.cards[2];
  const Card& its_frame = sheet.cards[3];
  // A card hidden on the board is still drawn on the sheet, filled in the colour of its frame's
  // line.
  EXPECT_TRUE(hidden.visible);
  EXPECT_EQ(hidden.shape.fillColor, its_frame.shape.strokeColor);
  EXPECT_THAT(Euclid::Centroid(its_frame.shape.path), IsAt(0, -40));

  board.cards.resize(11);
  EXPECT_THAT(board.minicards(60, scheme).size, IsAt(400, 240));
}

}  // namespace
}  // namespace quorin
