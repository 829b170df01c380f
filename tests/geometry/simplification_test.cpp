/*
 * Checks that thinning drops points the tolerance allows, keeps real corners, and leaves out an
 * empty contour.
 */
#include "geometry/simplification.h"

#include <gtest/gtest.h>

#include "geometry/clipping.h"
#include "geometry/polygons.h"

namespace quorin {
namespace {

TEST(Simplification, ThinsACurveWithinTheToleranceAndKeepsCorners) {
  const Path2D circle = Pathes::Polygon(1024, 100.0, {}, 0.0);
  const Path2D spike{{0, 0}, {5, 0}, {10, 0}, {30, 0.01}, {10, 5}, {0, 5}};
  const PathSet thinned = Pathes::Simplified({circle, spike, {}}, 0.1);

  ASSERT_EQ(thinned.size(), 2);
  EXPECT_LT(thinned[0].size(), 140);
  // An outline of length 628 moved by at most 0.1 changes its area by no more than this.
  EXPECT_NEAR(Clipping::Area(thinned[0]), Clipping::Area(circle), 0.1 * 628);
  EXPECT_EQ(thinned[1], (Path2D{{0, 0}, {30, 0.01}, {10, 5}, {0, 5}}));
}

}  // namespace
}  // namespace quorin
