/*
 * Checks the generated outlines by their corners and by the ground they cover.
 */
#include "geometry/polygons.h"

#include <gmock/gmock.h>

#include "support/geometry_matchers.h"

namespace quorin {
namespace {

using namespace Clipping;

TEST(Polygons, RunCounterClockwiseFromTheirRotation) {
  EXPECT_THAT(Pathes::Polygon(4, 10.0, {1, 0}, 90.0),
              testing::ElementsAre(IsAt(1, 10), IsAt(-9, 0), IsAt(1, -10), IsAt(11, 0)));
}

TEST(Polygons, TheStarIsTheUnionOfTwoSquares) {
  const PathSet star{Pathes::octogram(310)};
  const PathSet squares =
      Union(Pathes::Polygon(4, 155.0f, {}, 0.0f), Pathes::Polygon(4, 155.0f, {}, 45.0f), kFine);
  EXPECT_NEAR(AreaOfDifference(star, squares), 0, 0.01);
  // Eight tips and eight notches between them.
  ASSERT_EQ(star[0].size(), 16u);
  EXPECT_THAT(star[0][0], IsAt(155, 0));
  // A positive signed area means that the outline runs counter-clockwise.
  EXPECT_GT(Area(star[0]), 0);
}

TEST(Polygons, TheEditorFormCoversWhatAnOddNumberOfItsSquaresDo) {
  const PathSet form = Pathes::editorForm(200);
  const auto covers = [&](double degrees, double r) {
    return Covers(form, Euclid::AtCircleDeg(Point2D{}, degrees, r));
  };
  EXPECT_TRUE(covers(0, 0));
  for (int tip = 0; tip < 360; tip += 30) {
    EXPECT_TRUE(covers(tip, 98)) << tip;
    // Midway between tips, at 76, a point lies inside two squares, which reach 81.6 there, but
    // outside the third, which ends at 70.7. Two is even, so it is not covered.
    EXPECT_FALSE(covers(tip + 15, 76)) << tip;
  }
}

}  // namespace
}  // namespace quorin
