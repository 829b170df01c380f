/*
 * Plays the scene that introduces a chapter and follows it into the first level. One frame after
 * loading, the wall and mask are measured against the camera's view. Later waits step through the
 * animation up to the change of scene.
 */
#include "support/game_test.h"

namespace quorin {
namespace {

class BetweenChapters : public GameTest {
 protected:
  void Introduce(const Chapter& chapter) {
    Scenes::LoadChapterInter(chapter);
    driver().Frame();
  }

  float MaskDiameter() { return 8 * Named("MaskBG").scale.x; }
};

TEST_F(BetweenChapters, TheWallAndTheMaskFillAWindowOfAnyShape) {
  Introduce(Chapter::tetragon);
  EXPECT_EQ(Named("Box").children().size(), 9 * 5);

  for (const PixelSize size : {PixelSize{3600, 700}, {500, 1400}}) {
    driver().Resize(size);
    const Vec2 half = scene().camera().VisibleSize() / 2.0f;
    const Vec3 first = Named("Box").children().front()->position;
    const Vec3 last = Named("Box").children().back()->position;
    EXPECT_TRUE(first.x < -half.x && first.y < -half.y) << size.width;
    EXPECT_TRUE(last.x > half.x && last.y > half.y) << size.width;
    // A diamond reaches a corner when its radius is at least the sum of both half sides: a view of
    // 8 by 6 needs 4 + 3 = 7.
    EXPECT_GE(MaskDiameter() / 2, half.x + half.y) << "the diamond holds the window's corners";
  }
}

TEST_F(BetweenChapters, EndsOnTheBoardOfTheFirstLevel) {
  Introduce(Chapter::hexagon36);
  driver().Wait(1);
  EXPECT_NEAR(Named("Tile-0-0").rotation.z, -29, 1);
  driver().Wait(0.4f);
  EXPECT_FALSE(Shows("Box"));

  const Color backdrop = scene().camera().background;
  float last_diameter = 0;
  Await(
      "the level",
      [&] {
        // Sampling stops when the scene changes, which leaves the mask's last size for comparison
        // with the board.
        if (scene().name() == Scenes::InterChapterKey) last_diameter = MaskDiameter();
        return scene().name() == Scenes::GameKey;
      },
      0.8f);
  EXPECT_FLOAT_EQ(last_diameter, The<MapNode>().renderDiameter());
  EXPECT_EQ(scene().camera().background, backdrop);
  EXPECT_EQ(model().levelId(), (LevelIdentifier{1, Chapter::hexagon36}));
}

TEST_F(BetweenChapters, AChapterWithoutLevelsStays) {
  Introduce(Chapter::editor);
  // A chapter with levels is through after 1 + 0.4 + at most 0.8, so 3 is long enough to notice a
  // change.
  driver().Wait(3);
  EXPECT_EQ(scene().name(), Scenes::InterChapterKey);
}

}  // namespace
}  // namespace quorin
