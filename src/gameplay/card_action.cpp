/*
 * Implements the sprite actions behind the factory functions and the clock that they share.
 * `Update` is repeated until it returns true: the first call runs `Initialize`, and each call that
 * finds the action unfinished counts the time and lets `Fire` apply the state that `alpha` then
 * describes. Progress stays in the object, so a finished action cannot be run again.
 */
#include "gameplay/card_action.h"

#include <algorithm>
#include <utility>

#include "base/list_extensions.h"
#include "base/log.h"
#include "gameplay/card_sprite.h"
#include "geometry/path_transforms.h"

namespace quorin {
namespace {

class MWaitAction final : public MAction {
 public:
  explicit MWaitAction(float duration) : MAction(duration) {}

 private:
  void Fire(MSprite&, float) override {}
};

template <bool kVisible>
class MVisibilityAction final : public MAction {
  // Without a duration `alpha` is 1 as soon as the action has started, so this runs once.
  void Fire(MSprite& node, float) override { node.set_visible(kVisible); }
};

using MHideAction = MVisibilityAction<false>;
using MUnHideAction = MVisibilityAction<true>;

class MRunAction final : public MAction {
 public:
  explicit MRunAction(std::function<void()> callback) : callback_(std::move(callback)) {}

 private:
  void Fire(MSprite&, float) override { callback_(); }

  std::function<void()> callback_;
};

class MFlipSideAction final : public MAction {
 public:
  explicit MFlipSideAction(float duration) : MAction(duration) {}

 private:
  void Fire(MSprite&, float) override { Log("MFlipSideAction not implimented"); }
};

class MRotateAction final : public MAction {
 public:
  MRotateAction(float duration, double to_angle) : MAction(duration), to_angle_(to_angle) {}

 private:
  // Read at the first update rather than at creation, so a rotation inside a sequence starts from
  // where the actions before it left the sprite.
  void Initialize(const MSprite& node) override { from_angle_ = node.radians; }

  void Fire(MSprite& node, float) override {
    // The last update assigns the target itself, free of rounding, because the sprite compares
    // `radians` with exactly 0 to tell whether it is at rest.
    node.radians = completed() ? to_angle_ : Pathes::Lerp(from_angle_, to_angle_, alpha());
  }

  double from_angle_ = 0;
  double to_angle_;
};

class MSequenceAction final : public MAction {
 public:
  // The base class is initialised before `actions_`, so the durations are summed before the vector
  // is moved away.
  explicit MSequenceAction(std::vector<Ptr> actions)
      : MAction(ListExtensions::Reduce(
            actions, 0.0f, [](float sum, const Ptr& action) { return sum + action->duration(); })),
        actions_(std::move(actions)) {}

  // Counts finished actions, not time: one of four gives 0.25, however long it took. An empty
  // sequence is complete from the outset.
  float alpha() const override {
    return actions_.empty() ? 1 : static_cast<float>(index_) / actions_.size();
  }

 private:
  // When one action completes, the next starts in the same call, and its first update counts no
  // time. What a frame has left over is dropped: a wait of 0.1 that gets 0.15 does not pass on the
  // 0.05.
  void Fire(MSprite& node, float delta_time) override {
    while (index_ < actions_.size() && actions_[index_]->Update(node, delta_time)) ++index_;
  }

  std::vector<Ptr> actions_;
  std::size_t index_ = 0;
};

}  // namespace

MAction::Ptr MAction::Wait(float duration) { return std::make_shared<MWaitAction>(duration); }

MAction::Ptr MAction::Hide() { return std::make_shared<MHideAction>(); }

MAction::Ptr MAction::UnHide() { return std::make_shared<MUnHideAction>(); }

MAction::Ptr MAction::Run(std::function<void()> callback) {
  return std::make_shared<MRunAction>(std::move(callback));
}

MAction::Ptr MAction::Rotate(double to_angle, float duration) {
  return std::make_shared<MRotateAction>(duration, to_angle);
}

MAction::Ptr MAction::Sequence(std::vector<Ptr> actions) {
  return std::make_shared<MSequenceAction>(std::move(actions));
}

MAction::Ptr MAction::FlipSide(int, float duration) {
  return std::make_shared<MFlipSideAction>(duration);
}

bool MAction::Update(MSprite& node, float delta_time) {
  if (completed()) return true;
  // The time of the first call passed before the action began, so it is not counted. With a
  // duration of 1 and frames of 0.25, progress runs 0, 0.25, 0.5.
  if (!std::exchange(started_, true)) {
    Initialize(node);
    delta_time = 0;
  }
  elapsed_time_ += delta_time;
  Fire(node, delta_time);
  return completed();
}

// Zero before the start even without a duration; otherwise `Update` would take an instant action
// for complete and skip it. The cap gives exactly 1, which `completed` tests for.
float MAction::alpha() const {
  if (!started_) return 0;
  return duration_ > 0 ? std::min(elapsed_time_ / duration_, 1.0f) : 1;
}

// Visibility steps take effect at once and ignore `duration`.
MAction::Ptr mAction(const Card::Transformation& step, float duration, const Card& card) {
  if (step.isVisibility()) return step.Bool() ? MAction::UnHide() : MAction::Hide();
  return step.IsRotation() ? MAction::Rotate(step.Angle(card), duration)
                           : MAction::FlipSide(step.value, duration);
}

}  // namespace quorin
