/*
 * Feeds a turning gesture with pointer positions and checks the angle to show, the whole steps
 * counted and the ticks of the device. Grab starts a gesture with quarter-turn steps, and Move
 * then returns the angle, or nothing near the centre. State builds up from one Move to the next,
 * so the order of the moves matters.
 */
#include "scenes/play/snapp_manager.h"

#include <numbers>

#include "geometry/euclid.h"
#include "support/engine_test.h"

namespace quorin {
namespace {

constexpr float kQuarter = std::numbers::pi_v<float> / 2;
constexpr float kDegree = kQuarter / 90;

Vec2 Rim(float degrees) { return Euclid::AtCircleDeg(Vec2(0), degrees, 3); }

class SnappManagerTest : public EngineTest {
 protected:
  static SnappManager Grab(Vec2 at) {
    SnappManager gesture(kQuarter, 7.5f, false);
    gesture.Initialize(at);
    return gesture;
  }
};

TEST(RotationCalc, ATieGoesToTheEvenStep) {
  for (const auto& [turn, steps] : {std::pair{2.5f, 2}, {1.5f, 2}, {-0.5f, 0}, {-0.6f, -1}})
    EXPECT_EQ(RotationCalc(turn, 1).n, steps) << turn;
}

TEST_F(SnappManagerTest, TheCardClingsToStepsAndClicksOnceForEach) {
  struct Stop {
    float pointer, shown;
    int clicks;
  };
  // From below the x axis, where the polar angle wraps round.
  SnappManager gesture = Grab(Rim(-10));
  // Turns count from the grab at -10: pointer 70 is a turn of 80 and shows as it is, while 77 is
  // 87 and is pulled to 90. Leaving 0 clicks once and reaching 90 once more.
  for (const auto& [pointer, shown, clicks] :
       {Stop{-7, 0, 0}, {20, 30, 1}, {70, 80, 1}, {77, 90, 2}, {83, 90, 2}, {90, 100, 2}}) {
    EXPECT_NEAR(gesture.Move(Rim(pointer)).value(), shown * kDegree, 1e-4) << pointer;
    EXPECT_EQ(driver().device.haptic_ticks, clicks) << pointer;
  }
}

TEST_F(SnappManagerTest, ALeapFromStepToStepIsATurn) {
  SnappManager gesture = Grab(Rim(0));
  gesture.Move(Rim(90));
  EXPECT_TRUE(gesture.isUnsnaped());
  EXPECT_EQ(gesture.turn().n, 1);
}

TEST_F(SnappManagerTest, NearTheCentreNothingTurnsButALongRubIsNoTap) {
  SnappManager gesture = Grab({0.8f, 0});
  EXPECT_FALSE(gesture.Move({0.7f, 0.3f}));
  EXPECT_TRUE(gesture.IsTap());
  // This point is about 1.13 from the grab, against 0.32 for the one before, which is too far for
  // a tap.
  EXPECT_FALSE(gesture.Move({0, 0.8f}));
  EXPECT_FALSE(gesture.IsTap() || gesture.isUnsnaped());
}

}  // namespace
}  // namespace quorin
