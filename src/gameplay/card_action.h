#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/card.h"

namespace quorin {

class MSprite;

/// A timed change to a card's sprite, good for one run. Durations are seconds.
class MAction {
 public:
  using Ptr = std::shared_ptr<MAction>;

  static Ptr Wait(float duration);
  static Ptr Hide();
  static Ptr UnHide();
  static Ptr Run(std::function<void()> callback);
  /// Moves the sprite's `radians` from wherever they stand to `to_angle`.
  static Ptr Rotate(double to_angle, float duration);
  /// Each action starts in the frame in which the one before it completes.
  static Ptr Sequence(std::vector<Ptr> actions);
  /// Flips are not animated: this takes its time and says so in the log.
  static Ptr FlipSide(int n, float duration);

  virtual ~MAction() = default;

  /// Advances the action and tells whether it is complete. The first update counts no time, and a
  /// complete action is never applied again.
  bool Update(MSprite& node, float delta_time);

  /// Progress, from 0 to 1.
  virtual float alpha() const;
  bool completed() const { return alpha() == 1; }

  float duration() const { return duration_; }
  float overtimed() const { return elapsed_time_ - duration_; }
  bool isStarted() const { return started_; }

  /// The key by which its sprite finds and stops it.
  std::string name;

 protected:
  /// Without a duration the action is applied exactly once.
  explicit MAction(float duration = 0) : duration_(std::abs(duration)) {}

  virtual void Initialize(const MSprite&) {}
  /// Applies the action as of `alpha`, in which `delta_time` is already counted.
  virtual void Fire(MSprite& node, float delta_time) = 0;

 private:
  float duration_;
  float elapsed_time_ = 0;
  bool started_ = false;
};

/// The action that animates one step of `card`.
MAction::Ptr mAction(const Card::Transformation& step, float duration, const Card& card);

}  // namespace quorin
