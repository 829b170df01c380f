/*
 * Pins down the points of the octagram and hexagon grids and the snapping of outlines onto such
 * points. Most grid values are compared bit for bit, because truncation to four decimals can move
 * a value by a whole last digit. The digit marks in the numbers stand where the decimal point
 * belongs.
 */
#include "geometry/lattice.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "geometry/snapping.h"
#include "support/geometry_matchers.h"

namespace quorin {
namespace {

using testing::ElementsAre;

/// A point given in ten-thousandths, to the last bit as truncation leaves it.
Point2D Exactly(int x, int y) { return {x * (1 / 1e4), y * (1 / 1e4)}; }

TEST(Lattice, OctagramPointsAreExact) {
  const Lattice& points = Pathes::DeconstructedOctagramMatrix(310, {}, 0);
  ASSERT_EQ(points.size(), 48u);
  EXPECT_EQ(points[0], Exactly(155'0000, 0));
  EXPECT_EQ(points[1], Exactly(109'6015, 0));
  EXPECT_EQ(points[2], Exactly(64'2030, 0));
  // 155 divided by the square root of 2 is 109.60155, cut rather than rounded.
  EXPECT_EQ(points[4], Exactly(109'6015, 109'6015));
  // 77.5 comes out a hair too small and is cut to 77.4999, while the y of point 13 keeps 77.5000.
  EXPECT_EQ(points[5], Exactly(77'4999, 77'4999));
  EXPECT_EQ(points[8], Exactly(0, 154'9999));
  EXPECT_EQ(points[13], Exactly(-77'4999, 77'5000));
  EXPECT_EQ(points[32], Exactly(45'3984, 0));
  EXPECT_EQ(points[33], Exactly(45'3984, 18'8046));
  EXPECT_NEAR(Euclid::Length(points[3]), 118.6318, 1e-4);
  EXPECT_NEAR(Euclid::Length(points[33]), 49.1389, 1e-4);
}

TEST(Lattice, HexagonPointsAreExact) {
  const Lattice& points = Pathes::hexagon36points(310, {}, 90);
  ASSERT_EQ(points.size(), 36u);
  EXPECT_EQ(points[0], Exactly(0, 154'9999));
  EXPECT_EQ(points[4], Exactly(-44'7446, 77'5000));
  EXPECT_EQ(points[6], Exactly(-134'2339, 77'5000));
  EXPECT_EQ(points[12], Exactly(-134'2339, -77'4999));
  EXPECT_EQ(points[28], Exactly(89'4892, 0));
}

TEST(Lattice, TheSmallHexagonIsNotTruncatedAndItsIndexesWrap) {
  const Path2D contour = Pathes::DeconstructedHexagon(310, {18, 1, 2, -1}, {0, 5}, 90).at(0);
  // Index 18 wraps to the tip, 155 above the centre at (0, 5), and -1 wraps to the centre itself.
  EXPECT_THAT(contour, ElementsAre(IsAt(0, 160), IsAt(0, 82.5), IsAt(-67.117, 121.25), IsAt(0, 5)));
  // Truncation to four decimals would have made this tiny remainder 0.
  EXPECT_NEAR(contour[0].x, 1.886e-6, 1e-9);
}

TEST(Snapping, PullsInPointsNearerThanOneUnitAndLogsTheRest) {
  const Lattice lattice{{10, 0}, {0, 10}};
  const Path2D path{{0.5, 0.5}, {0, 10.9}, {11, 0}};
  const LogCapture log;
  // The origin attracts points although the lattice does not list it; (11, 0) is exactly 1 away,
  // so it stays and is logged.
  EXPECT_EQ(Pathes::ToClose(path, lattice), (Path2D{{0, 0}, {0, 10}, {11, 0}}));
  EXPECT_EQ(Pathes::ToClose(path, {}), path);
  EXPECT_THAT(log.lines(), ElementsAre("minDistance 1"));
}

}  // namespace
}  // namespace quorin
