/*
 * Checks the set operations on outlines through the areas they leave, using boxes whose results
 * can be worked out by hand. Later tests cover rounding, winding, points on an edge and contours
 * that enclose nothing.
 */
#include "geometry/clipping.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "support/geometry_matchers.h"

namespace quorin {
namespace {

using namespace Clipping;

TEST(Clipping, CombinesOverlappingBoxes) {
  const PathSet a = Box(0, 0, 4, 4);
  const PathSet b = Box(3, 0, 2, 4);
  // The boxes cover 16 and 8 and share 4, so 12 + 4 is left when the shared part drops out.
  EXPECT_EQ(Area(Xor(a, b, kFine)), 16);
  EXPECT_EQ(Area(Union(a, b, kFine)), 20);
  EXPECT_EQ(Area(Intersect(a, b, kFine)), 4);
  EXPECT_EQ(Area(Difference(a, b, kFine)), 12);
  EXPECT_THAT(Xor(a, a, kFine), testing::IsEmpty());
}

TEST(Clipping, ReadsNestedContoursAsHolesAndRoundsToThePrecision) {
  const PathSet ring{Box(0, 0, 4, 4)[0], Box(1, 1, 1, 1)[0]};
  EXPECT_EQ(Area(Union(ring, {}, kFine)), 15);
  // Two decimals remain at this precision: 1.006 becomes 1.01.
  EXPECT_DOUBLE_EQ(Area(Union(Box(0, 0, 1.006, 1), {}, kCoarse)), 1.01);
}

TEST(Clipping, TheCoveredAreaDoesNotDependOnWinding) {
  const PathSet bow_tie{{{0, 0}, {2, 1}, {4, 2}, {4, 0}, {2, 1}, {0, 2}}};
  // The two halves of 2 wind in opposite directions and cancel in the signed area of a single
  // path.
  EXPECT_EQ(Area(bow_tie[0]), 0);
  EXPECT_EQ(Area(bow_tie), 4);
}

TEST(Clipping, APointOnTheContourIsNotInside) {
  const Path2D box = Box(0, 0, 4, 4)[0];
  EXPECT_TRUE(Contains(box, {3.99, 2}, kCoarse));
  // 3.999 rounds to 4.00, which lies on the edge.
  EXPECT_FALSE(Contains(box, {3.999, 2}, kCoarse));
  EXPECT_FALSE(Contains(box, {5, 2}, kCoarse));
}

TEST(Clipping, SurvivesDegenerateAndFarOutContours) {
  const PathSet box = Box(0, 0, 4, 4);
  const PathSet nothing{{}, {{1, 1}}, {{1, 1}, {2, 2}, {3, 3}}, {{NAN, NAN}, {1, 1}, {NAN, NAN}}};
  EXPECT_EQ(Area(Xor(box, nothing, kFine)), 16);
  for (const Path2D& contour : nothing) EXPECT_FALSE(Contains(contour, {1, 1}, kCoarse));

  const double huge = std::numeric_limits<double>::max();
  // Starting at minus half the largest double keeps the far corner finite.
  const PathSet everything = Box(-huge / 2, -huge / 2, huge, huge);
  EXPECT_EQ(Area(Intersect(box, everything, kFine)), 16);
}

}  // namespace
}  // namespace quorin
