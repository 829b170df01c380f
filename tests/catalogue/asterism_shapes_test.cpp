/*
 * Tests the emblems that stand for chapters: how many cards they have, how far they reach, where
 * their dots lie, and which outlines are kept. Emblems are asked for both through Chapter and
 * directly from AsterismShapes, at a size of 100 in most cases. Geometry is compared with
 * tolerances, kept outlines by address.
 */
#include "catalogue/asterism_shapes.h"

#include <gtest/gtest.h>

#include "catalogue/chapter.h"
#include "geometry/euclid.h"

namespace quorin {
namespace {

TEST(Emblems, FillTheirBoardWithoutLeavingIt) {
  const std::pair<Map, std::size_t> cases[] = {
      {Chapter::tetragon.Asterism(100), 7},      {Chapter::tetragonSame.Asterism(100), 6},
      {Chapter::hexagon.Asterism(100), 7},       {Chapter::hexagon36.Asterism(100), 8},
      {Chapter::hexagonSame.Asterism(100), 9},   {Chapter::octagram8.Asterism(100), 10},
      {Chapter::octagramSame.Asterism(100), 11}, {Chapter::test.Asterism(100), 5},
      {Chapter::editor.Asterism(100), 1},        {AsterismShapes::octagram4(100), 7},
      {AsterismShapes::octagram8(100), 11},
  };
  for (const auto& [emblem, cards] : cases) {
    EXPECT_EQ(emblem.cards.size(), cards);
    EXPECT_FLOAT_EQ(emblem.diameter, 130);
    // The farthest point from the centre must lie between about 50 and 62. The board's radius is
    // 130 / 2 = 65, so the emblem fills it but keeps off its edge.
    const double reach = Euclid::MaxDistanceTo(emblem.XORPath(), {});
    EXPECT_GT(reach, 49.9);
    EXPECT_LT(reach, 62.1);
  }
}

TEST(Emblems, PlaceTheirFirstDot) {
  const auto expect_dot = [](const Card& dot, double degrees, double distance) {
    // The centroid stands for the dot's place, so the check does not depend on the points that
    // make up its outline.
    const Point2D expected = Euclid::AtCircleDeg(Point2D(), degrees, distance);
    EXPECT_NEAR(Euclid::DistanceTo(Euclid::Centroid(dot.shape.path), expected), 0, 1e-3);
  };
  expect_dot(AsterismShapes::tetragon(100).cards[3], 90, 57);
  expect_dot(AsterismShapes::hexagon(100).cards[1], 150, 57);
  expect_dot(AsterismShapes::octagramSame(100).cards[3], 45, 55);
}

TEST(Emblems, KeepOneOutlineForEachChapterAndSize) {
  const PathSet& outline = Chapter::hexagon.AsterismXorPath(36);
  // The nearly equal size shows that sizes are told apart without rounding to whole numbers.
  EXPECT_NE(Chapter::hexagon.AsterismXorPath(36.001f), outline);
  EXPECT_NE(Chapter::hexagon36.AsterismXorPath(36), outline);
  // Asking again gives the same object, also after other sizes and chapters were asked for in
  // between. That is what allows a caller to keep the reference.
  EXPECT_EQ(&Chapter::hexagon.AsterismXorPath(36), &outline);
  EXPECT_EQ(Chapter::hexagon.AsterismXor(36).XORPath(), outline);
}

TEST(Emblems, OfTheHeartsAreEmpty) {
  // These chapters have no emblem, so the diameter stays at the given 100 instead of growing to
  // 130. The combined board still has one card, with an empty path.
  EXPECT_EQ(Chapter::heartHex.Asterism(100).diameter, 100);
  const Map board = Chapter::heartOcta.AsterismXor(100);
  ASSERT_EQ(board.cards.size(), 1);
  EXPECT_TRUE(board.cards[0].shape.path.empty());
}

}  // namespace
}  // namespace quorin
