#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "model/card.h"

namespace quorin {

class SKActionBehaviour;

/// A timed change to a node, linear in time:
///
///     runner.Run(SKAction::Sequence({SKAction::Wait(1), SKAction::ScaleTo(0, 0.3f)}), "vanish");
///
/// It starts from wherever the node stands at its first step, which takes no time. Durations are
/// seconds; their sign is ignored.
class SKAction {
 public:
  using Callback = std::function<void(SKActionBehaviour& node, float duration, float alpha)>;

  static SKAction Wait(float duration);
  static SKAction Move(Vec3 position, float duration);
  static SKAction ScaleTo(Vec3 scale, float duration);
  static SKAction ScaleTo(float scale, float duration);
  static SKAction Anchor(Vec2 amin, Vec2 amax, float duration);
  /// To `angle` radians, from the runner's `rotation`.
  static SKAction Rotate(double angle, float duration);
  /// Moves the node up to the scene's root; it is not destroyed.
  static SKAction RemoveFromParent();
  static SKAction SetActive(bool active);
  static SKAction Run(std::function<void()> f);
  /// Calls `f` every frame: first with an alpha of 0 (unless it has no duration), last with 1.
  static SKAction CustomAction(float duration, Callback f);
  /// The same for a callback that needs only the alpha.
  static SKAction Animate(float duration, std::function<void(float alpha)> f);
  /// Each action takes its first step in the frame in which the one before it completes.
  static SKAction Sequence(std::vector<SKAction> actions);

  float duration() const { return duration_; }
  /// Progress, from 0 to 1. A sequence counts the actions that it has finished.
  float alpha() const;
  bool completed() const { return alpha() == 1; }

  /// Advances the action and tells whether it is complete. A complete one is never applied again.
  bool Step(SKActionBehaviour& node, float delta_time);

 private:
  SKAction(float duration, Callback fire);

  bool is_sequence() const { return !fire_; }
  void StepSequence(SKActionBehaviour& node, float delta_time);

  float duration_;
  float elapsed_time_ = 0;
  bool started_ = false;
  Callback fire_;

  std::vector<SKAction> actions_;
  std::size_t index_ = 0;
  /// When the action at `index_` is due.
  float due_time_ = 0;
};

/// Runs actions on its node while that is active. Their callbacks may run and remove actions and
/// destroy the node. Of two actions that set the same property, the one run earlier wins.
class SKActionBehaviour : public Component {
 public:
  using Name = std::optional<std::string>;
  using Component::Component;

  /// An action that already runs under `name` keeps running.
  void Run(SKAction action, Name name = std::nullopt);
  /// Drops every action of that name and leaves the node as it stands.
  void RemoveAction(const Name& key);
  void RemoveAllActions() { actions_.clear(); }
  bool idle() const { return actions_.empty(); }

  /// The node's turn on the screen, in radians. Turns made by other means are not seen here.
  float rotation() const { return rotation_; }
  void set_rotation(float radians);

 private:
  struct Running {
    SKAction action;
    Name name;
  };

  void OnFrame(float delta_time) override;

  std::vector<std::shared_ptr<Running>> actions_;
  float rotation_ = 0;
};

/// The action that shows one step of `card` on a node. Only a rotation moves it.
SKAction skAction(const Card::Transformation& step, float duration, const Card& card);

}  // namespace quorin
