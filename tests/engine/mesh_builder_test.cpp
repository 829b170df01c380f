/*
 * Builds stroke and dash meshes and samples points to see how many triangles cover them, so the
 * tests depend on the covered area and not on how it is cut into triangles.
 */
#include "engine/mesh_builder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "support/coverage.h"

namespace quorin {
namespace {

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  // Repeated points make a segment of no length, which would divide by zero below.
  if (a == b) return glm::distance(p, a);
  const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
  return glm::distance(p, a + (b - a) * t);
}

TEST(MeshBuilder, ARoundJoinedStrokeIsEverythingWithinHalfItsThickness) {
  const Contours outlines = {
      {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
      {{0, 0}, {0, 4}, {0, 4}, {2, 1}, {4, 4}, {0, 0}},  // Clockwise, concave, repeated points.
      {{0, 0}, {4, 0.1f}, {0, 0.3f}, {0.05f, 0.35f}},    // A hairpin and a very short segment.
      {{0, 0}, {4, 0}, {2, 0}, {2, 3}},                  // Straight back on itself.
  };
  for (const Contour& outline : outlines) {
    Mesh mesh;
    AppendPolyline(mesh, outline, 1, true, Joins::kRound);
    // Scans a grid row by row; the uneven steps keep samples off the outlines' round coordinates.
    for (Vec2 p(-1.013f); p.y < 5;
         p = p.x < 5 ? p + Vec2(0.0937f, 0) : Vec2(-1.013f, p.y + 0.0871f)) {
      float distance = 99;
      for (std::size_t i = 0; i < outline.size(); ++i) {
        distance =
            std::min(distance, DistanceToSegment(p, outline[i], outline[(i + 1) % outline.size()]));
      }
      // Triangles only approximate a round join, so points this near the rim are not judged.
      if (std::abs(distance - 0.5f) < 0.02f) continue;
      ASSERT_EQ(Coverage(mesh, p) > 0, distance < 0.5f) << p.x << ", " << p.y;
    }
  }
}

TEST(MeshBuilder, MitresFillCornersOnceAndStopShortOfSpikes) {
  Mesh corner;
  AppendPolyline(corner, {{0, 0}, {4, 0}, {4, 4}}, 1, false);
  // The four points test the outer tip of the mitre, which a round join would miss; the inner
  // corner, where two segments could overlap; the open start, which has no cap; and the line that
  // would close the path.
  EXPECT_EQ(Coverage(corner, {4.48f, -0.45f}), 1);
  EXPECT_EQ(Coverage(corner, {3.7f, 0.2f}), 1);
  EXPECT_EQ(Coverage(corner, {-0.05f, 0.1f}), 0);
  EXPECT_EQ(Coverage(corner, {2, 2.01f}), 0);

  Mesh spike;
  AppendPolyline(spike, {{0, 0}, {9, 0.1f}, {0, 0.2f}}, 1, false);
  // The path turns back almost on itself, and a full mitre would reach about 45 units past the
  // corner.
  for (const Vec3 vertex : spike.vertices) EXPECT_LT(vertex.x, 9.5f);
}

TEST(MeshBuilder, DashesMarchWithTheirOffset) {
  const auto pattern = [](float offset) {
    Mesh mesh;
    AppendDashedLine(mesh, {0, 0}, {10, 0}, 0.2f, {.size = 3, .spacing = 2, .offset = offset});
    std::string seen;
    // Samples the middle of each unit. The last two lie beyond the line's end at 10 and stay dots.
    for (float x = 0.5f; x < 12; ++x) seen += Coverage(mesh, {x, 0.013f}) ? '#' : '.';
    return seen;
  };
  EXPECT_EQ(pattern(0), "###..###....");
  EXPECT_EQ(pattern(3), "#..###..##..");
  // The pattern repeats every 5 units, and -52 is 3 more than -55, a multiple of 5.
  EXPECT_EQ(pattern(-52), pattern(3));
}

}  // namespace
}  // namespace quorin
