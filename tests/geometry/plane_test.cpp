/*
 * Checks the conventions of the plane geometry: the order in which transforms combine, the sense
 * of angles, and the measures of chords and outlines. Expected values follow from small figures
 * that can be drawn by hand.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "geometry/affine_transform.h"
#include "geometry/euclid.h"
#include "support/geometry_matchers.h"

namespace quorin {
namespace {

using std::numbers::pi;

TEST(AffineTransform, ConcatenatingAppliesAfterAndTheByFormsBefore) {
  const Point2D point{1, 0};
  const auto move = AffineTransform::Translate(5, 0);
  const auto turn = AffineTransform::Rotation(pi / 2);
  // The move comes first: (1, 0) goes to (6, 0), and the quarter turn takes that to (0, 6).
  EXPECT_THAT(move.Concatenating(turn).Execute(point), IsAt(0, 6));
  // Here the added move comes before the turn: (6, 2) is turned to (-2, 6).
  EXPECT_THAT(turn.TranslatedBy(5, 2).Execute(point), IsAt(-2, 6));
  EXPECT_THAT(move.RotatedBy(pi / 2).Execute(point), IsAt(5, 1));
  EXPECT_THAT(turn.ScaledBy(2, 3).Execute(Vec2(1, 1)), IsAt(-3, 2));
}

TEST(AffineTransform, ComparesExactlyButForTheSignOfZero) {
  const auto still = AffineTransform::Translate(0, -0.0);
  EXPECT_TRUE(still.IsIdentity());
  // Transforms that compare equal must hash alike, so a zero's sign may not reach the hash.
  EXPECT_EQ(std::hash<AffineTransform>()(still), std::hash<AffineTransform>()({}));
  EXPECT_EQ(AffineTransform::Translate(1e-12, 0.5).ToString(),
            "AffineTransform(False 1, 0, 0, 1, 1e-12, 0.5)");
}

TEST(Euclid, DirectionsRunCounterClockwiseFromTheRight) {
  const Vec2 from(3, 4);
  for (const float degrees : {0, 45, 90, 180, 270, 359}) {
    const Vec2 to = from + Euclid::Rotate({2, 0}, degrees);
    EXPECT_NEAR(Euclid::RadiansBetween(from, to), degrees * pi / 180, 1e-5) << degrees;
  }
}

TEST(Euclid, NearestAngleWrapsAndKeepsATie) {
  // 0.1 and 6.2 are more than pi apart, so a full turn is added: 6.383 is the nearest equal angle.
  EXPECT_FLOAT_EQ(Euclid::NearestedRadians(0.1f, 6.2f), 0.1 + 2 * pi);
  EXPECT_NEAR(Euclid::NearestedRadians(6.2f, 0.1f), 6.2 - 2 * pi, 1e-6);
  // pi and -pi are equally far from 0, and the given angle wins.
  EXPECT_FLOAT_EQ(Euclid::NearestedRadians(pi, 0), pi);
}

TEST(Euclid, MeasuresChordsAndEnclosingCircles) {
  // A sixth of a circle makes an equilateral triangle, so the chord equals the radius.
  EXPECT_FLOAT_EQ(Euclid::ChordLength(2, pi / 3), 2);
  EXPECT_FLOAT_EQ(Euclid::RadiusOfChord(2, pi / 3), 2);
  EXPECT_FLOAT_EQ(Euclid::DistanceToChord(2, pi / 3), std::sqrt(3));

  const PathSet triangle{{{1, 1}, {11, 1}, {11, 5}}};
  // This is the middle of the bounding box, from 1 to 11 and from 1 to 5, not the mean of the
  // corners.
  EXPECT_THAT(Euclid::Centroid(triangle), IsAt(6, 3));
  EXPECT_DOUBLE_EQ(Euclid::MaxDistanceTo(triangle, {6, 3}), std::sqrt(29));
}

}  // namespace
}  // namespace quorin
