/*
 * Builds timed actions and steps them frame by frame. `SKActionBehaviour::Run` queues an action,
 * `OnFrame` calls `Step` on it, and `Step` turns the elapsed time into an alpha for the action's
 * callback. An action without a callback is a sequence, which steps its children in turn instead.
 * The tweens read their starting value from the node at the first step, so an action can be built
 * long before it runs.
 */
#include "interface/sk_action.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <utility>

namespace quorin {
namespace {

template <class T>
T Between(T from, T to, float alpha) {
  // At the end `to` is returned as it is, since the sum could miss it by a rounding error.
  return alpha == 1 ? to : from + (to - from) * alpha;
}

Anchors Between(Anchors from, Anchors to, float alpha) {
  return {Between(from.min, to.min, alpha), Between(from.max, to.max, alpha)};
}

/// Takes a property from what `get` finds at the first step to `to`.
template <class T>
SKAction Tween(T to, float duration, auto get, auto set) {
  // `from` lives in the callback, which is mutable so that it can keep the value. A copy of an
  // action that has not started finds its own start; a copy of a started one takes the start
  // along.
  auto fire = [=, from = std::optional<T>()](SKActionBehaviour& runner, float,
                                             float alpha) mutable {
    if (!from) from = get(runner);
    set(runner, Between(*from, to, alpha));
  };
  return SKAction::CustomAction(duration, fire);
}

SKAction Tween(Vec3 Node::*property, Vec3 to, float duration) {
  return Tween(
      to, duration, [=](Component& runner) { return runner.node().*property; },
      [=](Component& runner, Vec3 value) { runner.node().*property = value; });
}

}  // namespace

SKAction::SKAction(float duration, Callback fire)
    : duration_(std::abs(duration)), fire_(std::move(fire)) {}

SKAction SKAction::Wait(float duration) {
  return Animate(duration, [](float) {});
}

SKAction SKAction::Move(Vec3 position, float duration) {
  return Tween(&Node::position, position, duration);
}

SKAction SKAction::ScaleTo(Vec3 scale, float duration) {
  return Tween(&Node::scale, scale, duration);
}

SKAction SKAction::ScaleTo(float scale, float duration) { return ScaleTo(Vec3(scale), duration); }

SKAction SKAction::Anchor(Vec2 amin, Vec2 amax, float duration) {
  return Tween(
      Anchors{amin, amax}, duration,
      [](Component& runner) { return runner.node().anchors.value_or(Anchors{}); },
      [](Component& runner, Anchors anchors) { runner.node().anchors = anchors; });
}

SKAction SKAction::Rotate(double angle, float duration) {
  // Tweens the runner's own angle, which is not wrapped: from 0 to 3π/2 the node turns 270
  // degrees, not 90 the other way.
  return Tween(static_cast<float>(angle), duration, std::mem_fn(&SKActionBehaviour::rotation),
               std::mem_fn(&SKActionBehaviour::set_rotation));
}

SKAction SKAction::RemoveFromParent() {
  return {0, [](Component& runner, float, float) { runner.node().Detach(); }};
}

SKAction SKAction::SetActive(bool active) {
  return {0, [=](Component& runner, float, float) { runner.node().set_active(active); }};
}

SKAction SKAction::Run(std::function<void()> f) {
  return {0, [f = std::move(f)](Component&, float, float) { f(); }};
}

SKAction SKAction::CustomAction(float duration, Callback f) { return {duration, std::move(f)}; }

SKAction SKAction::Animate(float duration, std::function<void(float)> f) {
  return {duration, [f = std::move(f)](Component&, float, float alpha) { f(alpha); }};
}

SKAction SKAction::Sequence(std::vector<SKAction> actions) {
  // The null callback is what makes `is_sequence` true.
  SKAction sequence(0, nullptr);
  // The durations have to be summed before the list is moved from.
  for (const SKAction& action : actions) sequence.duration_ += action.duration_;
  sequence.actions_ = std::move(actions);
  return sequence;
}

float SKAction::alpha() const {
  // After one of four actions this is 0.25. An empty sequence counts as complete, which also
  // avoids dividing by zero.
  if (is_sequence()) return actions_.empty() ? 1 : static_cast<float>(index_) / actions_.size();
  if (!started_) return 0;
  return duration_ > 0 ? std::min(elapsed_time_ / duration_, 1.0f) : 1;
}

bool SKAction::Step(SKActionBehaviour& node, float delta_time) {
  if (completed()) return true;
  // The first step discards the frame's time. With a duration of 1 and frames of 0.5, alpha runs
  // 0, 0.5, 1; with no duration it is 1 at once, so the callback fires a single time.
  if (!std::exchange(started_, true)) delta_time = 0;
  elapsed_time_ += delta_time;
  is_sequence() ? StepSequence(node, delta_time) : fire_(node, duration_, alpha());
  return completed();
}

// Goes on to the next action within the same frame, so several without duration finish together.
// Overshoot is not carried over: if a wait of 1 ends at 1.2, the next action still starts at 0,
// because its own first step drops `delta_time`.
void SKAction::StepSequence(SKActionBehaviour& node, float delta_time) {
  while (index_ < actions_.size() && elapsed_time_ >= due_time_ &&
         actions_[index_].Step(node, delta_time)) {
    due_time_ += actions_[index_++].duration_;
  }
}

void SKActionBehaviour::Run(SKAction action, Name name) {
  actions_.push_back(std::make_shared<Running>(std::move(action), std::move(name)));
}

void SKActionBehaviour::RemoveAction(const Name& key) {
  // An empty key matches the actions that were run without a name.
  std::erase_if(actions_, [&](const auto& running) { return running->name == key; });
}

void SKActionBehaviour::set_rotation(float radians) {
  rotation_ = radians;
  node().rotation.z = glm::degrees(radians);
}

void SKActionBehaviour::OnFrame(float delta_time) {
  // A weak copy: a step may add actions, which wait for the next frame, and remove any, even
  // itself.
  const std::vector<std::weak_ptr<Running>> newest_first(actions_.rbegin(), actions_.rend());
  // Going from newest to oldest lets the action that was run earlier write last, and so win.
  for (const auto& held : newest_first) {
    // The lock keeps the action alive while its own callback removes it from the list; an action
    // removed by an earlier callback in this frame is skipped.
    const auto running = held.lock();
    // Erased by pointer, since the step may have changed `actions_`. If the action is already
    // gone, this does nothing.
    if (running && running->action.Step(*this, delta_time)) std::erase(actions_, running);
  }
}

// The angle is a target measured from zero, not added to the runner's present rotation. Other
// steps become an empty action that completes on its first step, so a sequence passes straight
// over them.
SKAction skAction(const Card::Transformation& step, float duration, const Card& card) {
  return step.IsRotation() ? SKAction::Rotate(step.Angle(card), duration) : SKAction::Run([] {});
}

}  // namespace quorin
