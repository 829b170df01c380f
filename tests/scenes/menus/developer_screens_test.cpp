/*
 * Runs two developer scenes in the game harness. The level check is judged by the lines it logs,
 * the logo by the names and depths of its nodes. Both need the driver to run frames before there
 * is anything to look at.
 */
#include "scenes/menus/logo_node.h"
#include "scenes/menus/test_node.h"
#include "support/game_test.h"

namespace quorin {
namespace {

using testing::ElementsAre;

class DeveloperScreens : public GameTest {
 protected:
  /// All that the running level check logs from its second frame on.
  std::vector<std::string> Report() {
    const LogCapture report;
    driver().Wait(4);
    return report.lines();
  }
};

TEST_F(DeveloperScreens, TheLevelCheckFindsNothingWrongWithTheGame) {
  Visit(kTestScene);
  EXPECT_THAT(Report(), ElementsAre("completed!"));
  // Report misses what the first frame logs, so the log of the whole test is searched as well.
  EXPECT_THAT(log.lines(), testing::Each(testing::Not(testing::HasSubstr(": false"))));
}

TEST_F(DeveloperScreens, TheLevelCheckReportsALevelThatItsSolutionDoesNotSolve) {
  Open([](Scene& scene) {
    scene.Add("TestNode").Add<TestNode>([](const MapName& address) {
      Level level = address.level();
      if (address == MapName::hexagon36(7) || address == MapName::octagramSame(50)) {
        level.restoreTransformation = {};
      }
      return level;
    });
  });
  // Name and number run together in the log: level 7 of hexagon36 reads hexagon367.
  EXPECT_THAT(Report(), ElementsAre("hexagon367: false, 0",
                                    testing::StartsWith("octagramSame50: false, "), "completed!"));
}

TEST_F(DeveloperScreens, TheLogoStacksThePiecesBehindTheTargetAndDealsAgainOnR) {
  Visit(kLogoScene);
  for (int deal = 0; deal < 10; ++deal) {
    const Handle<Node> front = &Named("Card 0");
    const std::vector<Line*> lines = scene().root().FindAll<Line>();
    ASSERT_EQ(lines.size(), 8);
    // Card 0 is the one child besides lines and pieces, so 14 children with 8 lines mean 5 pieces,
    // the last named Card 5.
    const std::size_t pieces = Named("LogoNode").children().size() - lines.size() - 1;
    EXPECT_EQ(Named("Card 1").position.z, 10);
    EXPECT_EQ(lines.front()->end().z, Named("Card " + std::to_string(pieces)).position.z);

    engine().input().KeyDown(Key::kR);
    driver().Frame();
    // The handle turns empty once the node of the old deal is gone.
    EXPECT_FALSE(front);
  }
}

}  // namespace
}  // namespace quorin
