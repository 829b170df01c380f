/*
 * Builds the small motions of the interface in two ways. Bobbing and trembling are named actions
 * whose last step starts the next round under the same name, so removing that name breaks the
 * chain. Turning over and sliding are routines that do a little each frame and then wait for the
 * next.
 */
#include "interface/animations.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "interface/random.h"

namespace quorin {
namespace {

SKAction RiseAndSink(Node& node) {
  constexpr float kHeight = 0.1f;
  constexpr float kPeriod = 4;
  // `left_at` is the height that the last step set. Another height, or none yet on the first step,
  // makes the node's present height the new base. At alpha 0.25 the node is 0.05 above the base,
  // at 0.5 the full 0.1.
  auto step = [&node, base = 0.0f, left_at = std::optional<float>()](float alpha) mutable {
    if (node.position.y != left_at) base = node.position.y;
    left_at = node.position.y = base + kHeight * (1 - std::abs(2 * alpha - 1));
  };
  return SKAction::Animate(kPeriod, step);
}

Routine Swing(Node& node, float from_degrees, float to_degrees) {
  constexpr float kDuration = 1.2f;
  for (float time = 0; time <= kDuration;) {
    // Time is added before the turn, so the last pass may overshoot; the cap below makes it land
    // exactly on `to_degrees`.
    time += Engine::Current().delta_time();
    node.rotation.y = std::lerp(from_degrees, to_degrees, std::min(time / kDuration, 1.0f));
    co_await NextFrame();
  }
}

}  // namespace

void StartBobbing(SKActionBehaviour& runner, const std::string& name, float longest_rest) {
  const auto again = [=, &runner] { StartBobbing(runner, name, longest_rest); };
  runner.Run(SKAction::Sequence({SKAction::Wait(Random::Fraction() * longest_rest),
                                 RiseAndSink(runner.node()), SKAction::Run(again)}),
             name);
}

void StartTrembling(SKActionBehaviour& runner, const std::string& name) {
  constexpr double kAngle = 0.06;
  // A little different each time, so that neighbours fall out of step.
  const float d = 0.08f + 0.001f * Random::Below(16);
  const auto again = [=, &runner] { StartTrembling(runner, name); };
  runner.Run(SKAction::Sequence({SKAction::Rotate(-kAngle, d), SKAction::Rotate(0, d),
                                 SKAction::Rotate(kAngle, d), SKAction::Rotate(0, d),
                                 SKAction::Run(again)}),
             name);
}

Routine TurnOver(Node& node, std::function<void()> show_other_face) {
  constexpr float kDelay = 0.35f;
  constexpr float kNearlyEdgeOn = 0.85f * 90;
  co_await Seconds(kDelay);
  co_await Swing(node, 0, kNearlyEdgeOn);
  show_other_face();
  co_await Swing(node, kNearlyEdgeOn, 0);
}

Routine Slide(float from, float to, std::function<void(float)> apply) {
  constexpr float kDuration = 0.3f;
  for (float value = from;;) {
    const float step = Engine::Current().delta_time() / kDuration;
    // Clamping the target to one step around the value works in both directions and ends exactly
    // on `to`, which the comparison below relies on.
    value = std::clamp(to, value - step, value + step);
    apply(value);
    if (value == to) break;
    co_await NextFrame();
  }
}

}  // namespace quorin
