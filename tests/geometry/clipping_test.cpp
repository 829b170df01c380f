#include "geometry/clipping.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "geometry/polygons.h"
#include "support/geometry_matchers.h"

namespace quorin {
namespace {

using namespace Clipping;

TEST(Clipping, CombinesOverlappingBoxes) {
  const PathSet a = Box(0, 0, 4, 4);
  const PathSet b = Box(3, 0, 2, 4);
  EXPECT_EQ(Area(Xor(a, b, kFine)), 16);
  EXPECT_EQ(Area(Union(a, b, kFine)), 20);
  EXPECT_EQ(Area(Intersect(a, b, kFine)), 4);
  EXPECT_EQ(Area(Difference(a, b, kFine)), 12);
  EXPECT_THAT(Xor(a, a, kFine), testing::IsEmpty());
}

TEST(Clipping, ReadsNestedContoursAsHolesAndRoundsToThePrecision) {
  const PathSet ring{Box(0, 0, 4, 4)[0], Box(1, 1, 1, 1)[0]};
  EXPECT_EQ(Area(Union(ring, {}, kFine)), 15);
  EXPECT_DOUBLE_EQ(Area(Union(Box(0, 0, 1.006, 1), {}, kCoarse)), 1.01);
}

TEST(Clipping, TheCoveredAreaDoesNotDependOnWinding) {
  const PathSet bow_tie{{{0, 0}, {2, 1}, {4, 2}, {4, 0}, {2, 1}, {0, 2}}};
  EXPECT_EQ(Area(bow_tie[0]), 0);
  EXPECT_EQ(Area(bow_tie), 4);
}

TEST(Clipping, APointOnTheContourIsNotInside) {
  const Path2D box = Box(0, 0, 4, 4)[0];
  EXPECT_TRUE(Contains(box, {3.99, 2}, kCoarse));
  EXPECT_FALSE(Contains(box, {3.999, 2}, kCoarse));
  EXPECT_FALSE(Contains(box, {5, 2}, kCoarse));
}

TEST(Clipping, SurvivesDegenerateAndFarOutContours) {
  const PathSet box = Box(0, 0, 4, 4);
  const PathSet nothing{{}, {{1, 1}}, {{1, 1}, {2, 2}, {3, 3}}, {{NAN, NAN}, {1, 1}, {NAN, NAN}}};
  EXPECT_EQ(Area(Xor(box, nothing, kFine)), 16);
  for (const Path2D& contour : nothing) EXPECT_FALSE(Contains(contour, {1, 1}, kCoarse));

  const double huge = std::numeric_limits<double>::max();
  const PathSet everything = Box(-huge / 2, -huge / 2, huge, huge);
  EXPECT_EQ(Area(Intersect(box, everything, kFine)), 16);
}

TEST(Polygons, RunCounterClockwiseFromTheirRotation) {
  EXPECT_THAT(Pathes::Polygon(4, 10.0, {1, 0}, 90.0),
              testing::ElementsAre(IsAt(1, 10), IsAt(-9, 0), IsAt(1, -10), IsAt(11, 0)));
}

TEST(Polygons, TheStarIsTheUnionOfTwoSquares) {
  const PathSet star{Pathes::octogram(310)};
  const PathSet squares =
      Union(Pathes::Polygon(4, 155.0f, {}, 0.0f), Pathes::Polygon(4, 155.0f, {}, 45.0f), kFine);
  EXPECT_NEAR(Area(Xor(star, squares, kFine)), 0, 0.01);
  ASSERT_EQ(star[0].size(), 16u);
  EXPECT_THAT(star[0][0], IsAt(155, 0));
  EXPECT_GT(Area(star[0]), 0);
}

TEST(Polygons, TheEditorFormCoversWhatAnOddNumberOfItsSquaresDo) {
  const PathSet form = Pathes::editorForm(200);
  const auto covers = [&](double degrees, double r) {
    const Point2D point = Euclid::AtCircleDeg(Point2D{}, degrees, r);
    return !Intersect(form, Box(point.x, point.y, 0.1, 0.1), kFine).empty();
  };
  EXPECT_TRUE(covers(0, 0));
  for (int tip = 0; tip < 360; tip += 30) {
    EXPECT_TRUE(covers(tip, 98)) << tip;
    EXPECT_FALSE(covers(tip + 15, 76)) << tip;
  }
}

}  // namespace
}  // namespace quorin
