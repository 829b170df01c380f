/*
 * Checks how a board is compared with the target picture: by the area where the two differ, or,
 * for pieces of a known figure, on that figure's grid.
 */
#include "gameplay/map_diff_xor.h"

#include <gmock/gmock.h>

#include "model/figure.h"
#include "support/geometry_matchers.h"

namespace quorin {
namespace {

TEST(MapDiffXOR, WithoutAGridThePicturesMustDifferByLessThanTwenty) {
  const auto board = [](double width) { return Map{320, {Card(Shape(Box(0, 0, width, 1)))}}; };
  MapDiffXOR detector(board(100));
  EXPECT_TRUE(detector.isMapChanged(board(119.99), 1));
  EXPECT_TRUE(detector.completed());
  // The strip of 80 differs from 100 by exactly 20, which is already too much, while 119.99 left
  // 19.99.
  EXPECT_TRUE(detector.isMapChanged(board(80), 2));
  EXPECT_FALSE(detector.completed());
  EXPECT_FALSE(detector.isMapChanged(board(80), 3));
  EXPECT_EQ(detector.lastArea(), 20);
  EXPECT_EQ(detector.lastTime(), 3);
}

TEST(MapDiffXOR, OnAGridAnyCardsThatMakeThePictureWin) {
  const auto piece = [](int element) { return Card(Tetragon().shapes()[element]); };
  MapDiffXOR detector(Map{320, {piece(1)}});
  detector.isMapChanged({320, {piece(2), piece(3)}}, 1);
  EXPECT_TRUE(detector.completed());
  // Pieces 2 and 3 cover the same ground as piece 1, so adding it makes every spot covered twice
  // and empties the picture.
  detector.isMapChanged({320, {piece(2), piece(3), piece(1)}}, 2);
  EXPECT_FALSE(detector.completed());
}

TEST(MapDiffXOR, TheSmallHexagonBorrowsTheGridOfTheOctagram) {
  const MapDiffXOR detector(Map{320, {Card(Hexagon18().shapes()[8])}});
  EXPECT_EQ(detector.centroid().value().triangles, Octogram().triangles());
}

}  // namespace
}  // namespace quorin
