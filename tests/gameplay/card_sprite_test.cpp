/*
 * Steps a square card's sprite through chosen frame times and reads back what its actions leave:
 * the extra turn, the visibility and the fade outline. Run adds actions and UpdateWithDeltaTime
 * moves them on. The last test runs no action and tells the lasting transform from the passing
 * turn.
 */
#include "gameplay/card_sprite.h"

#include <gmock/gmock.h>

#include <numbers>

#include "gameplay/fade_blick_action.h"
#include "geometry/clipping.h"
#include "support/geometry_matchers.h"

namespace quorin {
namespace {

using std::numbers::pi;
using testing::IsEmpty;

class SpriteTest : public testing::Test {
 protected:
  MSprite sprite{Card(4, Card::Form::tetragon, Shape(Box(10, 10, 20, 20)), true), {}};
};

TEST_F(SpriteTest, ATurnCountsNoTimeInItsFirstFrameAndEndsExactly) {
  std::optional<double> angle_at_end;
  sprite.radians = 1;
  sprite.Run(MAction::Sequence({mAction(Card::Transformation::Rotate(2), -0.5f, sprite.card()),
                                MAction::Run([&] { angle_at_end = sprite.radians; })}));
  // The 9 is dropped, so a long gap before the first frame cannot swallow the turn.
  sprite.UpdateWithDeltaTime(9);
  EXPECT_EQ(sprite.radians, 1);
  sprite.UpdateWithDeltaTime(0.25f);
  // Two steps of a four-sided card make pi, and 0.25 is half of the 0.5 the turn lasts.
  EXPECT_DOUBLE_EQ(sprite.radians, (1 + pi) / 2);
  EXPECT_EQ(angle_at_end, std::nullopt);
  // At 0.55 the turn is past its end: the angle stops at pi and the next action of the sequence
  // runs within the same frame.
  EXPECT_TRUE(sprite.UpdateWithDeltaTime(0.3f));
  EXPECT_EQ(angle_at_end, pi);
  EXPECT_FALSE(sprite.UpdateWithDeltaTime(0.3f));
}

TEST_F(SpriteTest, ActionsRunSideBySideAndStopByName) {
  const MAction::Ptr wait = MAction::Wait(1);
  wait->name = "t";
  sprite.Run(wait);
  sprite.Run(MAction::Sequence({}));
  sprite.Run(MAction::Hide());
  sprite.UpdateWithDeltaTime(0);
  EXPECT_FALSE(sprite.visible());
  // Names are compared with their case, so this stops nothing.
  sprite.stopActions("T");
  EXPECT_THAT(sprite.actions(), testing::ElementsAre(wait));

  sprite.Run(MAction::Run([&] { sprite.stopActions("t"); }));
  sprite.UpdateWithDeltaTime(0);
  EXPECT_THAT(sprite.actions(), IsEmpty());
}

TEST_F(SpriteTest, AFadeOutShrinksTheCardAndThenHidesIt) {
  sprite.Run(std::make_shared<MFadeBlickAction>(1, 0, false));
  sprite.UpdateWithDeltaTime(0);
  double area = Clipping::Area(sprite.animationPath.value());
  EXPECT_EQ(area, 400);
  for (int frame = 0; frame < 3; ++frame) {
    sprite.UpdateWithDeltaTime(0.25f);
    const double smaller = Clipping::Area(sprite.VisibleCard().shape.path);
    EXPECT_TRUE(smaller > 0 && smaller < area) << smaller;
    area = smaller;
  }
  sprite.UpdateWithDeltaTime(0.25f);
  EXPECT_FALSE(sprite.visible() || sprite.animationPath);
}

TEST_F(SpriteTest, OnlyAnOppositeFadeAtTheSameAngleIsReversed) {
  sprite.Run(std::make_shared<MFadeBlickAction>(1, 0.5, true));
  sprite.actions().back()->name = "fade";
  sprite.Run(MAction::Wait(1));
  sprite.UpdateWithDeltaTime(0);
  sprite.UpdateWithDeltaTime(0.25f);
  EXPECT_EQ(sprite.ReversedAction("fade", 0.5, true), nullptr);
  EXPECT_EQ(sprite.ReversedAction("fade", 0.5001, false), nullptr);
  EXPECT_EQ(sprite.ReversedAction("", 0.5, false), nullptr);
  // A quarter of the fade in has been played, so the fade out starts at 1 - 0.25.
  EXPECT_EQ(sprite.ReversedAction("fade", 0.5, false)->alpha(), 0.75f);
}

TEST_F(SpriteTest, TheCardAtRestFollowsItsTransformButNotTheExtraTurn) {
  EXPECT_EQ(sprite.GetSnappedCard()->shape.path, Box(10, 10, 20, 20));
  const PathSet moved = Box(20, 10, 20, 20);
  sprite.set_transform(AffineTransform::Translate(10.4, 0));
  EXPECT_EQ(sprite.GetSnappedCard(moved[0])->shape.path, moved);

  sprite.radians = pi;
  EXPECT_EQ(sprite.GetSnappedCard(moved[0]), std::nullopt);
  // The turn is about the origin and follows the move: (10, 10) goes to (20.4, 10) and then to
  // (-20.4, -10).
  EXPECT_THAT(sprite.VisibleCard().shape.path[0][0], IsAt(-20.4, -10));
  // Touches ignore the extra turn: they meet the card at x from 20.4 to 40.4, not where it is
  // drawn.
  EXPECT_TRUE(sprite.IsTouchingShapes({35, 20}));
  EXPECT_FALSE(sprite.IsTouchingShapes({-35, -20}));
}

}  // namespace
}  // namespace quorin
