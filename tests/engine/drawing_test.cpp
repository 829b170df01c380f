/*
 * Places triangles in a scene and reads the draw list of one frame to check draw order, batching,
 * what gets left out, and projection to pixels.
 */
#include <gmock/gmock.h>

#include "engine/shapes.h"
#include "support/engine_test.h"

namespace quorin {
namespace {

using SceneDrawing = EngineTest;

// The red value doubles as a label: 3 is stored as 3/255 and read back from the vertex as 3.
FilledPolygon& AddTriangle(Node& parent, int red, int sorting_order) {
  auto& triangle = parent.AddChild("Triangle").Add<FilledPolygon>();
  triangle.set_points({{0, 0}, {1, 0}, {0, 1}});
  triangle.color = {red / 255.0f, 0, 0, 1};
  triangle.sorting_order = sorting_order;
  return triangle;
}

TEST_F(SceneDrawing, SortsByOrderThenTreeInOneBatchWithoutWhatIsUnseen) {
  Node& root = scene().root();
  AddTriangle(root, 4, 1);
  // Triangle 3 is a child of 2 with the same order, so it follows its parent. Triangle 1 is added
  // later but has a lower order and comes first.
  AddTriangle(AddTriangle(root, 2, 0).node(), 3, 0);
  AddTriangle(root, 1, -1);
  AddTriangle(root, 9, 0).node().set_active(false);
  AddTriangle(root, 9, 0).node().position.x = 9;
  AddTriangle(root, 9, 0).color.a = 0;

  const DrawList& list = engine().Draw();
  std::vector<int> reds;
  for (std::size_t i = 0; i < list.indices().size(); i += 3) {
    reds.push_back(list.vertices()[list.indices()[i]].color.r);
  }
  EXPECT_THAT(reds, testing::ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(list.batches().size(), 1u);
  // One unit is 72 pixels and screen y runs downwards, so the corner at (0, 1) lies above the
  // centre.
  EXPECT_EQ(list.vertices()[2].position, Vec2(640, 360 - 72));
}

TEST_F(SceneDrawing, PerspectiveShrinksWhatIsFarAndDropsWhatIsBehind) {
  // At 90 degrees the half height of the view equals the distance. At depth 10, 360 pixels span 10
  // units, or 36 pixels for one.
  scene().camera().field_of_view = 90;
  AddTriangle(scene().root(), 1, 0).node().position.z = 10;
  AddTriangle(scene().root(), 2, 0).node().position.z = -10;

  const DrawList& list = engine().Draw();
  ASSERT_EQ(list.vertices().size(), 3u);
  EXPECT_NEAR(list.vertices()[1].position.x, 640 + 36, 1e-3);
}

}  // namespace
}  // namespace quorin
