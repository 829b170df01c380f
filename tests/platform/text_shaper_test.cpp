/*
 * Shapes text with Pango and checks the size, the place and the amount of ink of the result
 * instead of comparing whole pictures. Request fills in a usual font, language and box, and a test
 * changes just what it is about. The limits leave some room, since exact pixels depend on the
 * fonts installed. Where a glyph must differ or a mark must move, Ink is measured or the images
 * are compared.
 */
#include <gtest/gtest.h>

#include "platform/pango_text_shaper.h"

namespace quorin {
namespace {

TextRequest Request(std::string text, int box_width = 600, int box_height = 200) {
  return {std::move(text), "Noto Sans", "en", 40, box_width, box_height};
}

// Sums the alpha of a range of columns. The range is cut off at the width of the image, so the
// default takes in all of it.
long Ink(const ShapedText& shaped, int first_column = 0, int columns = 1 << 20) {
  long ink = 0;
  for (int y = 0; y < shaped.image->height; ++y) {
    for (int x = first_column; x < std::min(first_column + columns, shaped.image->width); ++x) {
      ink += shaped.image->at(x, y).a;
    }
  }
  return ink;
}

class TextShaping : public testing::Test {
 protected:
  PangoTextShaper shaper;
};

TEST_F(TextShaping, EveryScriptHasItsGlyphsAndStaysInALowBox) {
  for (const char* text : {"Quorin", "Tiếng Việt Ẳ", "Русский", "العربية", "עברית", "हिन्दी", "ที่นี่ผู้",
                           "日本語", "简体中文", "한국어"}) {
    SCOPED_TRACE(text);
    // At size 40 some scripts are taller than 40 pixels, so the text may shrink a little but must
    // stay above 24. One pixel may stick out at the top and at the bottom.
    const ShapedText shaped = shaper.Shape(Request(text, 600, 40));
    ASSERT_TRUE(shaped.image);
    EXPECT_EQ(shaped.missing_glyphs, 0);
    EXPECT_GT(shaped.font_size, 24);
    EXPECT_GE(shaped.top, -1);
    EXPECT_LE(shaped.top + shaped.image->height, 41);
  }
  // A private code point, for which no font is expected to have a glyph.
  EXPECT_EQ(shaper.Shape(Request("\U0010FFFD")).missing_glyphs, 1);
}

TEST_F(TextShaping, ItWrapsBeforeItShrinksAndNeverBreaksAWord) {
  const ShapedText wrapped = shaper.Shape(Request("one two three", 170));
  EXPECT_EQ(wrapped.font_size, 40);
  // More than one line at size 40 can fill.
  EXPECT_GT(wrapped.image->height, 60);

  // Korean may by the usual rules be broken between any two syllables, so it needs its own case.
  // The low height proves a single line, and a width between 165 and 170 that it shrank no further
  // than it had to.
  for (const char* word : {"Einstellungen", "초기화하시겠습니까"}) {
    const ShapedText shrunk = shaper.Shape(Request(word, 170));
    EXPECT_LT(shrunk.image->height, 30) << word;
    EXPECT_LE(shrunk.width, 170) << word;
    EXPECT_GT(shrunk.width, 165) << word;
  }
}

TEST_F(TextShaping, LinesAreEvenAndBeginWhereTheirDirectionDoes) {
  // Four words break into two and two. Filling the first line would give three and one, and a
  // greater width.
  EXPECT_EQ(shaper.Shape(Request("HH HH HH HH", 250)).width, shaper.Shape(Request("HH HH")).width);

  TextRequest request = Request("HHHH\nH");
  request.align = TextAlign::kLeft;
  request.from_top = true;
  const ShapedText forward = shaper.Shape(request);
  request.right_to_left = true;
  const ShapedText backward = shaper.Shape(request);
  EXPECT_LT(forward.top, 15);
  EXPECT_EQ(backward.left, forward.left);
  // The first 20 columns hold ink from both lines when they start at the left, but from the long
  // line alone when the short one moves right. The slack of 255 is one full pixel.
  EXPECT_NEAR(Ink(backward, 0, 20), Ink(forward, 0, 20) / 2, 255) << "the short line moves right";
}

TEST_F(TextShaping, AlignmentAndDirectionPlaceTheText) {
  const auto shape = [&](TextAlign align, bool right_to_left) {
    TextRequest request = Request("HH.");
    request.align = align;
    request.right_to_left = right_to_left;
    return shaper.Shape(request);
  };
  const ShapedText centered = shape(TextAlign::kCenter, false);
  EXPECT_NEAR(centered.left + centered.image->width / 2, 300, 2);
  EXPECT_NEAR(centered.top + centered.image->height / 2, 100, 2);
  // kStart follows the direction of the text, whereas kLeft and kRight stay where they are.
  EXPECT_LT(shape(TextAlign::kStart, false).left, 10);
  EXPECT_LT(shape(TextAlign::kLeft, true).left, 10);
  EXPECT_GT(shape(TextAlign::kRight, false).left, 500);

  const ShapedText mirrored = shape(TextAlign::kStart, true);
  EXPECT_GT(mirrored.left, 500);
  // The first six columns now hold the low full stop instead of the tall stem of an H.
  EXPECT_LT(Ink(mirrored, 0, 6), Ink(centered, 0, 6) / 2) << "the full stop goes to the left";
}

TEST_F(TextShaping, WeightAndLanguageChooseTheGlyphs) {
  TextRequest request = Request("直");
  request.language = "ja";
  const ShapedText japanese = shaper.Shape(request);
  // Compares the pointers: the second answer shares the image of the first. The check below
  // compares the pixels.
  EXPECT_EQ(shaper.Shape(request).image, japanese.image) << "the same request is not set twice";
  request.language = "zh-Hans";
  const ShapedText chinese = shaper.Shape(request);
  EXPECT_NE(*chinese.image, *japanese.image);
  request.bold = true;
  EXPECT_GT(Ink(shaper.Shape(request)), Ink(chinese) * 1.2);
}

TEST_F(TextShaping, OddRequestsAreHarmless) {
  EXPECT_FALSE(shaper.Shape(Request("")).image);
  EXPECT_FALSE(shaper.Shape(Request(" \n ")).image);
  // The two bytes are not valid UTF-8, yet the rest must still be drawn.
  EXPECT_TRUE(shaper.Shape(Request("bad \xFF\xC0 bytes")).image);
  EXPECT_LE(shaper.Shape(Request("no room at all", 0, 0)).font_size, 1);
}

}  // namespace
}  // namespace quorin
