/*
 * Checks that triangles cover exactly the ground enclosed by an odd number of contours. Known
 * shapes are compared by total area; random tangles are probed at one point, where Encloses gives
 * an answer independent of the tessellator to set against the count of triangles.
 */
#include "geometry/tessellation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <random>

namespace quorin {
namespace {

Contour Square(float x, float y, float side) {
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

Contour Reversed(const Contour& contour) { return {contour.rbegin(), contour.rend()}; }

// Each triangle takes three entries of the index list, and at() throws on an index out of range.
Vec3 Corner(const TriangulatedShape2D& shape, int triangle, int corner) {
  return shape.Vertices().at(shape.Triangles().at(3 * triangle + corner));
}

float Area(const TriangulatedShape2D& shape) {
  float area = 0;
  for (int i = 0; i < shape.TriangleCount(); ++i) {
    const Vec3 origin = Corner(shape, i, 0);
    // Half the length of the cross product is the area whatever the triangle's winding or plane.
    // Overlapping triangles would count twice.
    area += glm::length(glm::cross(Corner(shape, i, 1) - origin, Corner(shape, i, 2) - origin)) / 2;
  }
  return area;
}

bool Encloses(const Contour& contour, Vec2 point) {
  bool inside = false;
  Vec2 from = contour.back();
  for (const Vec2 to : contour) {
    // Counts the edges crossed by a ray to the right; an odd count means inside. A level edge
    // fails the first test, so the division never meets a zero height.
    inside ^= (from.y > point.y) != (to.y > point.y) &&
              point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
    from = to;
  }
  return inside;
}

TEST(Tessellation, CoversWhatAnOddNumberOfContoursEnclose) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    Contours contours;
    float area;
  } cases[] = {
      {"ring", {Square(0, 0, 4), Square(1, 1, 2)}, 12},
      {"ring with a reversed hole", {Square(0, 0, 4), Reversed(Square(1, 1, 2))}, 12},
      {"twins", {Square(0, 0, 4), Square(0, 0, 4)}, 0},
      {"overlap", {Square(0, 0, 2), Square(1, 1, 2)}, 6},
      {"bow tie", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, 2},
      {"nothing", {}, 0},
      {"too few points", {{}, {{1, 1}}, {{0, 0}, {3, 3}}}, 0},
      {"one point thrice", {{{1, 1}, {1, 1}, {1, 1}}}, 0},
      {"a line", {{{0, 0}, {1, 1}, {2, 2}}}, 0},
      {"not finite", {Square(0, 0, 2), Square(kNan, 0, 1), Square(0, kInfinity, 1)}, 4},
  };
  for (const auto& [name, contours, area] : cases) {
    EXPECT_FLOAT_EQ(Area(TriangulatedShape2D(contours)), area) << name;
  }
}

TEST(Tessellation, KeepsDepth) {
  const std::vector<Vec3> wall = {{1, 0, 0}, {1, 2, 0}, {1, 2, 3}, {1, 0, 3}};
  // The wall stands upright at x = 1, so its 2 by 3 would vanish if one axis were dropped.
  EXPECT_FLOAT_EQ(Area(TriangulatedShape2D(wall)), 6);
}

// A coarse lattice makes shared corners, shared edges and triple crossings the rule.
TEST(Tessellation, CoversTangledContoursExactlyOnce) {
  // The fixed seed repeats the same tangles on every run, so a failing round can be looked at
  // again.
  std::mt19937 random(1);
  // Lies off the whole-number levels where the corners are, so the ray never passes through a
  // corner.
  const Vec2 probe(1.7319f, 2.1437f);
  for (int round = 0; round < 500; ++round) {
    Contours contours(4, Contour(7));
    bool inside = false;
    for (Contour& contour : contours) {
      for (Vec2& point : contour) point = Vec2(random() % 5, random() % 5);
      // Toggles once per enclosing contour, which gives the odd-even rule across all four.
      inside ^= Encloses(contour, probe);
    }
    const TriangulatedShape2D shape(contours);
    int covers = 0;
    for (int i = 0; i < shape.TriangleCount(); ++i) {
      covers += Encloses({Corner(shape, i, 0), Corner(shape, i, 1), Corner(shape, i, 2)}, probe);
    }
    // A total area could hide a gap that an overlap makes up for; counting at a point cannot.
    ASSERT_EQ(covers, inside ? 1 : 0) << "round " << round;
  }
}

}  // namespace
}  // namespace quorin
