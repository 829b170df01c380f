/*
 * Tests the field of blinking stars: how far it spreads in windows of different shapes, how each
 * star's scale swings over time, and which alpha its colours get.
 */
#include "scenes/common/stars_blink.h"

#include <glm/common.hpp>

#include "interface/random.h"
#include "interface/scene_kit.h"
#include "model/color_scheme.h"
#include "support/engine_test.h"

namespace quorin {
namespace {

class StarField : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Comes before Open, which builds the field, so that whatever is drawn from Random is the same
    // in each run.
    Random::Seed(1);
    Open([](Scene& scene) {
      StartScene(scene);
      AddStarField(scene);
    });
  }

  std::vector<FilledPolygon*> stars() { return scene().root().FindAll<FilledPolygon>(); }
};

TEST_F(StarField, FillsTheScreenWhateverItsShape) {
  for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{500, 1400}, PixelSize{3000, 600}}) {
    driver().Resize(size);
    Vec2 reach(0);
    for (const FilledPolygon* star : stars()) {
      // Measured from the centre, the edge of the window is at 0.5. In a width of 1280 a star at
      // 1254 gives 0.48, so the outermost star must be close to the edge but not beyond it.
      reach = glm::max(reach, glm::abs(At(star->node()) / Vec2(size.width, size.height) - 0.5f));
    }
    EXPECT_NEAR(reach.x, 0.48, 0.02);
    EXPECT_NEAR(reach.y, 0.48, 0.02);
  }
}

TEST_F(StarField, EveryStarSwellsAndFadesWithinTheLongestPeriod) {
  const auto field = stars();
  ASSERT_EQ(field.size(), 100u);
  std::vector<float> least(field.size(), 1), most(field.size(), 0);
  for (float time = 0; time < 17; time += Driver::kFrameTime) {
    driver().Frame();
    for (std::size_t i = 0; i < field.size(); ++i) {
      least[i] = std::min(least[i], std::abs(field[i]->node().scale.x));
      most[i] = std::max(most[i], field[i]->node().scale.x);
    }
  }
  // The largest minimum and the smallest maximum belong to the worst stars, so two checks cover
  // all 100.
  EXPECT_LT(std::ranges::max(least), 0.02);
  EXPECT_GT(std::ranges::min(most), 0.99);
}

TEST_F(StarField, OnlyItsFirstColourIsMadeTransparent) {
  EXPECT_EQ(stars().back()->color, ColorScheme::hexagonScheme.outlineColor.WithAlpha(0.9f));
  auto& black = scene().Add("Black").Add<StarsBlink>(kBlack);
  EXPECT_EQ(stars().back()->color, kBlack.WithAlpha(0.9f));
  black.SetColor(kWhite.WithAlpha(0.3f));
  EXPECT_EQ(stars().back()->color, kWhite.WithAlpha(0.3f));
}

}  // namespace
}  // namespace quorin
