/*
 * Checks the formulas for gliding, springing back and resisting a pull against numbers worked out
 * by hand, without an engine or a scene.
 */
#include "interface/scroll_physics.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

Deceleration Glide(float speed) { return {{0, 0}, {0, speed}, 0.998f, 0.02f}; }

TEST(Deceleration, EndsJustShortOfItsDestination) {
  const Deceleration glide = Glide(10);
  // Speed falls by the factor 0.998 each millisecond, so the way is 10 / 2.002, about 4.995. The
  // glide counts as ended within 0.02 of that, after ln(4.995 / 0.02) / 2.002 = 2.7575 seconds.
  EXPECT_NEAR(glide.destination().y, 4.99506f, 1e-4);
  EXPECT_NEAR(glide.duration(), 2.7575f, 1e-3);
  EXPECT_NEAR(glide.Value(glide.duration()).y, 4.97506f, 1e-4);
  EXPECT_NEAR(glide.Value(glide.Duration({0, 3}).value()).y, 3, 1e-4);
  // A point beside the path is never reached and has no duration.
  EXPECT_FALSE(glide.Duration({1, 3}));
}

TEST(Deceleration, NoDurationIsInfiniteOrNegative) {
  // The slow speeds aim at less than the threshold of 0.02, where the logarithm would be negative
  // or infinite. Points at or beyond the destination get the full duration for the same reason.
  for (const float speed : {0.0f, 1e-6f, 10.0f, -1e5f}) {
    const Deceleration glide = Glide(speed);
    EXPECT_GE(glide.duration(), 0) << speed;
    EXPECT_EQ(glide.Duration(glide.destination()), glide.duration()) << speed;
    EXPECT_EQ(glide.Duration(glide.destination() + Vec2(0, speed < 0 ? -0.01f : 0.01f)),
              glide.duration());
  }
}

TEST(Spring, TakesAsLongAsItsReleaseDemands) {
  const Spring critical{1, 100, 1};
  const SpringTimingParameters pulled(critical, {0, 1}, {0, 0}, 0.01f);
  EXPECT_NEAR(pulled.duration(), 0.9983f, 1e-3);
  // A critically damped spring with a frequency of 10 follows (1 + 10t) * exp(-10t), which is 2 /
  // e at 0.1.
  EXPECT_NEAR(pulled.ValueAtTime(0.1f).y, 0.7358f, 1e-3);
  EXPECT_NEAR(SpringTimingParameters(critical, {0, 0}, {0, -3}, 0.01f).duration(), 0.7575f, 1e-3);
  EXPECT_EQ(SpringTimingParameters(critical, {0, 0}, {0, 0}, 0.01f).duration(), 0);

  const SpringTimingParameters loose({1, 100, 0.2f}, {0, 1}, {0, 0}, 0.01f);
  // With little damping the spring swings through to the other side, and 0.32 is about half a
  // period.
  EXPECT_LT(loose.ValueAtTime(0.32f).y, -0.5f);
  EXPECT_NEAR(loose.ValueAtTime(loose.duration()).y, 0, 0.01f);
}

TEST(RubberBand, YieldsOnlyBeyondItsBounds) {
  const Vec2 shown = RubberBand{{0, 1}, {{0, 0}, {2, 2}}, 0.3f}.Clamp({1, -1});
  EXPECT_EQ(shown.x, 1);
  EXPECT_NEAR(shown.y, -0.2308f, 1e-4);
}

}  // namespace
}  // namespace quorin
