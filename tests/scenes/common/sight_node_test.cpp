/*
 * Drives the sight chooser by taps, swipes and a resize, and compares what it shows with the sight
 * kept in MySettings. The three sights form a ring, and a swipe stores the next one while the
 * pointer is still down. Most tests open the chooser first and let it slide in fully, because its
 * place and its buttons depend on that.
 */
#include "scenes/common/sight_node.h"

#include "interface/scene_kit.h"
#include "scenes/common/hex_rect_button.h"
#include "services/my_settings.h"
#include "support/engine_test.h"

namespace quorin {
namespace {

/// The middle of the left, centre and right bar, as far as they are seen.
constexpr Vec2 kLeftBar{100, 646}, kCenterBar{640, 646}, kRightBar{1180, 646};

class SightChooser : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Open([this](Scene& scene) {
      StartScene(scene);
      chooser = &AddSightChooser(scene);
      chooser->scheme = ColorScheme::octagram8Scheme;
    });
  }

  void OpenChooser() {
    chooser->Open();
    // After 0.15 s the chooser is about half in, so 0.35 s is enough for the whole way.
    driver().Wait(0.35f);
  }

  void TapAndSettle(Vec2 screen) {
    Tap(screen);
    driver().Wait(1);
  }

  Node* CloseButton() { return chooser->node().Find("CloseButton"); }
  float PageX(int page) { return At(*chooser->node().Find("SightNode_" + std::to_string(page))).x; }

  SightNode* chooser = nullptr;
};

TEST_F(SightChooser, SlidesInOnTheStoredSightFollowsTheWindowAndSlidesOut) {
  MySettings::set_sight(Sight::blackOnWhite);
  chooser->Open();
  driver().Wait(0.15f);
  EXPECT_NEAR(chooser->presentation(), 0.5, 0.1);
  EXPECT_NEAR(PageX(2), 640, 0.1);
  EXPECT_FALSE(CloseButton());

  driver().Wait(0.2f);
  driver().Resize({720, 1280});
  EXPECT_NEAR(At(chooser->node()).y, 640, 0.1);
  EXPECT_NEAR(chooser->node().FindFirst<HexRectButton>()->ButtonSize().x, 7.11, 0.01);

  ASSERT_TRUE(CloseButton());
  TapAndSettle(At(*CloseButton()));
  EXPECT_NEAR(At(Vec2(0)).y, 640, 0.1);
  EXPECT_EQ(MySettings::sight(), Sight::blackOnWhite);
}

TEST_F(SightChooser, ASwipeBlendsTheColoursAndStoresTheSightPastHalfWay) {
  OpenChooser();
  driver().Down({1200, 300});
  for (const float x : {1180, 1160, 860}) driver().Move({x, 300});
  EXPECT_EQ(chooser->currentScheme(),
            ColorScheme::Lerp(chooser->scheme, ColorScheme::whiteOnBlack,
                              chooser->node().FindFirst<EndlessScrollNode>()->scrollPosition()));
  // Page 0 has moved 160 pixels from the centre at 640, half of the 320 that the pointer went from
  // 1180 to 860.
  EXPECT_NEAR(PageX(0), 480, 1);
  EXPECT_EQ(MySettings::sight(), Sight::regular);

  driver().Move({500, 300});
  EXPECT_EQ(MySettings::sight(), Sight::whiteOnBlack);
}

TEST_F(SightChooser, ATapOnANeighbourTurnsToItAllTheWayRound) {
  OpenChooser();
  // Three turns to the left lead from regular through the other two and back to regular. One turn
  // to the right then gives the sight that two turns to the left gave.
  const std::pair<Vec2, Sight> taps[] = {{kCenterBar, Sight::regular},
                                         {kLeftBar, Sight::blackOnWhite},
                                         {kLeftBar, Sight::whiteOnBlack},
                                         {kLeftBar, Sight::regular},
                                         {kRightBar, Sight::whiteOnBlack}};
  for (const auto& [bar, sight] : taps) {
    TapAndSettle(bar);
    EXPECT_EQ(MySettings::sight().name, sight.name);
  }
}

TEST_F(SightChooser, ASwipeMayStartOnABarAndIsThenNoTap) {
  OpenChooser();
  // Taken as a tap on the centre bar, this would leave the sight at regular.
  Flick(kCenterBar, kCenterBar - Vec2(150, 0));
  driver().Wait(1);
  EXPECT_EQ(MySettings::sight(), Sight::whiteOnBlack);

  // Too short to turn the page. Taken as a tap on the right bar, it would turn to blackOnWhite.
  Drag(kRightBar, kRightBar - Vec2(60, 0));
  driver().Wait(1);
  EXPECT_EQ(MySettings::sight(), Sight::whiteOnBlack);
}

TEST_F(SightChooser, ReopenedInMidTurnItRestsOnTheStoredSight) {
  OpenChooser();
  Tap(kRightBar);
  // Closed before the turn has stored anything, so the stored sight is still regular and the page
  // must return to it.
  chooser->Close();
  driver().Wait(0.1f);
  OpenChooser();
  driver().Wait(1);
  EXPECT_EQ(chooser->presentation(), 1);
  EXPECT_EQ(MySettings::sight(), Sight::regular);
}

}  // namespace
}  // namespace quorin
