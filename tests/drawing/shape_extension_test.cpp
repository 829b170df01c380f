/*
 * Tests how outlines, ready triangles and whole maps become drawable shapes under a node, and how
 * a colorizer recolours them. Meshes are checked by counting the triangles over a chosen point, so
 * the tests do not depend on how an area is cut up. Maps are checked by the sorting order and
 * colour of the shapes they leave in the scene.
 */
#include "drawing/shape_extension.h"

#include <gmock/gmock.h>

#include "catalogue/chapter.h"
#include "drawing/shape_colorizer.h"
#include "support/coverage.h"
#include "support/engine_test.h"

namespace quorin {
namespace {

using ShapeDrawing = EngineTest;

// A square of side 4 around one of side 2. Both contours run in the same direction, so the hole
// cannot come from opposite winding.
const PathSet kRing = {{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

TEST_F(ShapeDrawing, AFillHasItsHolesAndFollowsANewOutline) {
  PolygonGM& polygon = ShapeExtension::AddPolygones(scene().root(), kRing, kWhite, 0);
  EXPECT_EQ(Coverage(polygon.mesh(), {1.5f, 0.1f}), 1);
  EXPECT_EQ(Coverage(polygon.mesh(), {0.3f, 0.1f}), 0);
  // No vertex is shared between triangles: there is one for each index.
  EXPECT_EQ(polygon.mesh().vertices.size(), polygon.mesh().indices.size());

  polygon.SetOutline({});
  EXPECT_TRUE(polygon.mesh().indices.empty());
}

TEST_F(ShapeDrawing, ReadyTrianglesAreTheFirstThreePointsOfEachContour) {
  const Mesh& mesh = ShapeExtension::AddPolygonTriangles(scene().root(), kRing, kWhite, 0).mesh();
  EXPECT_THAT(mesh.indices, testing::ElementsAre(0, 1, 2, 3, 4, 5));
  // The contours' first three points span the halves below the diagonal. (0.5, -0.5) lies in both
  // triangles and counts twice, while (-0.5, 0.5) lies above the diagonal and in neither. Nothing
  // is cut out here, unlike in a fill.
  EXPECT_EQ(Coverage(mesh, {0.5f, -0.5f}), 2);
  EXPECT_EQ(Coverage(mesh, {-0.5f, 0.5f}), 0);
}

TEST_F(ShapeDrawing, AMapPutsItsFirstCardOnTopAndSkipsWhatIsClear) {
  const Color red{1, 0, 0, 1};
  const Map map{4,
                {Card(Shape(kWhite, red, kRing, 0)), Card(Shape(kClear, kClear, kRing, 1)),
                 Card(Shape(kBlack, kClear, kRing, 1))}};
  ShapeExtension::AddPolyMap(scene().root(), map, 5);

  std::vector<std::pair<int, Color>> drawn;
  for (const auto* shape : scene().root().FindAll<VectorShape>()) {
    drawn.emplace_back(shape->sorting_order, shape->color);
  }
  // The last card lies lowest, at the given order 5, with two black shapes for the ring's two
  // contours. The clear card in the middle leaves nothing, and the first card ends on top at 7.
  EXPECT_EQ(drawn, (decltype(drawn){{5, kBlack}, {5, kBlack}, {7, red}}));
}

TEST_F(ShapeDrawing, AColorizerAnswersOnlyAChapter) {
  Node& node = scene().Add("Shapes");
  const auto& fill = ShapeExtension::AddPolygones(node, kRing, kWhite, 0);
  const auto& line = ShapeExtension::AddPolyline(node, {{0, 0}, {1, 1}}, kWhite, 1, 0);
  auto& colorizer = node.Add<ShapeColorizer>();

  // The name of a chapter as text is not a Chapter, and an empty value is none either. Both are
  // ignored without an error, so the fill stays white.
  colorizer.Colorize(colorizer, std::string("octagram8"));
  colorizer.Colorize(colorizer, {});
  EXPECT_EQ(fill.color, kWhite);

  colorizer.Colorize(colorizer, Chapter::octagram8);
  EXPECT_EQ(fill.color, Chapter::octagram8.scheme().backgroundColor);
  EXPECT_EQ(line.color, Chapter::octagram8.scheme().outlineColor);
}

}  // namespace
}  // namespace quorin
