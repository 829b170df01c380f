/*
 * Checks how digits are set as outlines and where they are used: on number plates and over the
 * cells of a grid. The font in use is static state: Default gives the built-in digits until
 * Font::svg is set, so a test that sets it has to clear it again.
 */
#include "outlines/font.h"

#include "model/figure.h"
#include "outline_matchers.h"
#include "outlines/centroid_overlay.h"
#include "outlines/number_plate.h"

namespace quorin {
namespace {

using GlyphHelper::Font;
using GlyphHelper::Glyph;

// The width of the digit 1 at size 10. The value is exact in binary, which lets the tests compare
// with EXPECT_EQ.
constexpr double kAdvance = 6.181640625;

TEST(Font, CentresTheLineAndSkipsUnknownCharacters) {
  const Font font = Font::F();
  EXPECT_TRUE(font.Text("").empty());
  EXPECT_EQ(font.Text("7")[0][0], (Point2D{2.666015625, 2.14111328125}));
  // Unknown characters take no room either.
  EXPECT_EQ(font.Text("1 a2"), font.Text("12"));

  const PathSet ten = font.Text("10");
  ASSERT_EQ(ten.size(), 4u);
  // Two digits share the centre, so each moves half a width, about 3.09, to its side.
  EXPECT_EQ(ten[0][0].x, font.Text("1")[0][0].x - kAdvance / 2);
  EXPECT_EQ(ten[1][0].x, font.Text("0")[0][0].x + kAdvance / 2);
}

TEST(Font, ScalingLeavesTheBuiltInDigitsAlone) {
  const Font doubled = Font::OfSize(20);
  EXPECT_EQ(doubled.glyphs.at('1').size, (Point2D{2 * kAdvance, 0}));
  EXPECT_EQ(Font::Default().size, 10);
  EXPECT_EQ(doubled.Text("42"), Font::Default().Text("42", 20));
}

TEST(Font, ThePackagedFontBecomesTheDefault) {
  Font::svg = Font(5, std::vector<Glyph>{{'3', {1, 1}, {{{1, 2}}}}});
  EXPECT_EQ(Font::Default().Text("3"), (PathSet{{{1, 2}}}));
  EXPECT_EQ(Font::Default().randomGlyph().value().name, '3');
  // Called for its effect: it scales the packaged font in place, from 5 to 10, so the point (1, 2)
  // becomes (2, 4).
  Font::OfSize(10);
  EXPECT_EQ(Font::Default().Text("3"), (PathSet{{{2, 4}}}));
  Font::svg.reset();
}

TEST(NumberPlate, AShortNumberIsLimitedByHeightAndALongOneByWidth) {
  const auto digits = [](int n) {
    PathSet plate = Pathes::NumberPath(n, 100);
    const double right = Euclid::Centroid({plate.back()}).x;
    // The last two contours flank the number, the right one last; both must go before the digits
    // are measured.
    plate.pop_back();
    EXPECT_THAT(Euclid::Centroid({plate.back()}), IsAt(-right, 0));
    plate.pop_back();
    EXPECT_NEAR(right, 20 + 0.3 * GetBounds(plate).width(), 1e-3);
    return GetBounds(plate);
  };
  EXPECT_NEAR(digits(7).height(), 7.05078 * 4.2, 1e-3);
  EXPECT_NEAR(digits(123456).width(), 80 - 4 * 5.25314, 1e-3);
}

TEST(CentroidOverlay, CutsTheCountOutOfOddCellsOnly) {
  const CentroidMatrix& grid = Tetragon().centroid();
  CentroidMatrix::Imprint imprint(grid.centers.size(), 2);
  imprint[0] = 1;
  const auto overlay = getPolygons(grid, imprint);
  // One entry for each of the 32 cells and a final one at the left edge.
  ASSERT_EQ(overlay.size(), 33u);
  // The odd cell keeps its own outline with the 1 inside it; even cells hold just their digit.
  EXPECT_EQ(overlay[0].size(), 2u);
  EXPECT_LT(GetBounds(overlay[1]).width(), kAdvance);
  EXPECT_LT(Euclid::DistanceTo(Euclid::Centroid(overlay[1]), grid.centers[1]), 1);
  EXPECT_NEAR(Euclid::Centroid(overlay.back()).x, -320, 1);
}

}  // namespace
}  // namespace quorin
