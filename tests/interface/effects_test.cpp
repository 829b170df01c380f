/*
 * Checks the small moving or computed shapes of the interface one by one: marching dashes,
 * spreading rings, a countdown, page dots and a scroll bar. Make adds the component under test to
 * a fresh node, and the test then lets time pass or sets values and reads back what the component
 * has drawn or reported.
 */
#include <gmock/gmock.h>

#include "interface/countdown_label.h"
#include "interface/dashed_path_node.h"
#include "interface/page_indicator.h"
#include "interface/ringing_shape.h"
#include "interface/scroll_indicator.h"
#include "support/engine_test.h"

namespace quorin {
namespace {

class EffectsTest : public EngineTest {
 protected:
  template <class T>
  T& Make() {
    return scene().Add("Node").Add<T>();
  }

  const Contour square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
};

TEST_F(EffectsTest, DashesMarchOnAroundTheCorners) {
  auto& dashes = Make<DashedPathNode>();
  dashes.AddLines(square);
  driver().Wait(0.5f);
  ASSERT_EQ(dashes.lines().size(), 4);
  // Each side is 1 long and starts its pattern that much further along the path, so the dashes
  // seem to run on around the corners. After half a second the offsets are 0.5, -0.5, -1.5 and
  // -2.5.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(dashes.lines()[i]->dashes()->offset, 0.5f - i, 1e-4);
  // Two points enclose nothing, so the four old lines go and no new ones come.
  dashes.AddLines({{0, 0}, {1, 0}});
  EXPECT_TRUE(dashes.node().children().empty());
}

TEST_F(EffectsTest, RingsFollowOneAnotherAndGoWithTheirComponent) {
  auto& ringing = Make<RingingShape>();
  Node& node = ringing.node();
  ringing.SetPath(square);
  driver().Wait(1.5f);
  const auto rings = node.FindAll<Polyline>();
  ASSERT_EQ(rings.size(), 3);
  EXPECT_NEAR(rings[0]->node().scale.x, 1.35f, 0.01);
  EXPECT_NEAR(rings[1]->color.r, 0.17f, 0.01);
  EXPECT_TRUE(rings[2]->color.IsClear());

  // A ring may vanish from outside while the component still animates it. Destroying the component
  // must then remove the rings that are left.
  rings[0]->node().Destroy();
  driver().Wait(0.1f);
  ringing.Destroy();
  EXPECT_TRUE(node.children().empty());
}

TEST_F(EffectsTest, ACountdownFiresOnce) {
  auto& countdown = Make<CountdownLabel>();
  std::string heard;
  countdown.duration = 3;
  countdown.setString.AddListener([&](const std::string& text) { heard += text; });
  countdown.fire.AddListener([&] { heard += '!'; });
  // Waits two seconds beyond the end, so that a second firing would show up in `heard`.
  driver().Wait(5);
  EXPECT_EQ(heard, "3210!");
}

TEST_F(EffectsTest, TheDotsAreCentredAndOneOfThemIsSolid) {
  auto& dots = Make<PageIndicator>();
  dots.setPages(6);
  for (const auto& [asked, dot] : {std::pair(9, "Dot_5"), {-2, "Dot_0"}}) {
    dots.setCurrent(asked);
    const auto solids = dots.node().FindAll<FilledPolygon>();
    ASSERT_EQ(solids.size(), 1);
    EXPECT_EQ(solids[0]->node().parent()->name, dot);
    // Six dots centred on the node put the outer ones 2.5 gaps from the middle, and 2.5 * 0.33 =
    // 0.825.
    EXPECT_FLOAT_EQ(solids[0]->node().world_position().x, asked > 0 ? 0.825f : -0.825f);
  }
}

TEST_F(EffectsTest, TheScrollBarTravelsAndShrinksBeyondTheEnds) {
  auto& bar = Make<ScrollIndicator>();
  bar.height = 5;
  bar.contentHeight = 10;
  const struct {
    // Within the range of 0 to 5 the bar is 2.4 long. Beyond it the bar shrinks towards a least
    // length of 1, while its outer edge stays at 2.4 from the middle: 1.8377 + 1.1247 / 2 and 1.9
    // + 1 / 2 both give that.
    float position, length, y;
  } cases[] = {{0, 2.4f, 1.2f},        {2.5f, 2.4f, 0},        {5, 2.4f, -1.2f},
               {-1, 1.1247f, 1.8377f}, {6, 1.1247f, -1.8377f}, {-50, 1, 1.9f}};
  for (const auto& [position, length, y] : cases) {
    bar.contentPosition = position;
    bar.updatePath();
    EXPECT_NEAR(bar.indicatorLength(), length, 1e-3) << position;
    EXPECT_NEAR(bar.shapeNode().node().position.y, y, 1e-3) << position;
  }
}

}  // namespace
}  // namespace quorin
