#include "gameplay/card_action.h"

#include <algorithm>
#include <utility>

#include "base/list_extensions.h"
#include "base/log.h"
#include "gameplay/card_sprite.h"
#include "geometry/path_transforms.h"

namespace quorin {
namespace {

/// Applies its effect in every update; without a duration, that is exactly once.
class MEffectAction final : public MAction {
 public:
  MEffectAction(float duration, std::function<void(MSprite&)> effect)
      : MAction(duration), effect_(std::move(effect)) {}

 private:
  void Fire(MSprite& node, float) override { effect_(node); }

  std::function<void(MSprite&)> effect_;
};

class MRotateAction final : public MAction {
 public:
  MRotateAction(float duration, double to_angle) : MAction(duration), to_angle_(to_angle) {}

 private:
  void Initialize(const MSprite& node) override { from_angle_ = node.radians; }

  void Fire(MSprite& node, float) override {
    node.radians = completed() ? to_angle_ : Pathes::Lerp(from_angle_, to_angle_, alpha());
  }

  double from_angle_ = 0;
  double to_angle_;
};

class MSequenceAction final : public MAction {
 public:
  explicit MSequenceAction(std::vector<Ptr> actions)
      : MAction(ListExtensions::Reduce(
            actions, 0.0f, [](float sum, const Ptr& action) { return sum + action->duration(); })),
        actions_(std::move(actions)) {}

  float alpha() const override {
    return actions_.empty() ? 1 : static_cast<float>(index_) / actions_.size();
  }

 private:
  void Fire(MSprite& node, float delta_time) override {
    while (index_ < actions_.size() && actions_[index_]->Update(node, delta_time)) ++index_;
  }

  std::vector<Ptr> actions_;
  std::size_t index_ = 0;
};

MAction::Ptr Effect(float duration, std::function<void(MSprite&)> effect) {
  return std::make_shared<MEffectAction>(duration, std::move(effect));
}

}  // namespace

MAction::Ptr MAction::Wait(float duration) {
  return Effect(duration, [](MSprite&) {});
}

MAction::Ptr MAction::Hide() {
  return Effect(0, [](MSprite& node) { node.set_visible(false); });
}

MAction::Ptr MAction::UnHide() {
  return Effect(0, [](MSprite& node) { node.set_visible(true); });
}

MAction::Ptr MAction::Run(std::function<void()> callback) {
  return Effect(0, [callback = std::move(callback)](MSprite&) { callback(); });
}

MAction::Ptr MAction::Rotate(double to_angle, float duration) {
  return std::make_shared<MRotateAction>(duration, to_angle);
}

MAction::Ptr MAction::Sequence(std::vector<Ptr> actions) {
  return std::make_shared<MSequenceAction>(std::move(actions));
}

MAction::Ptr MAction::FlipSide(int, float duration) {
  return Effect(duration, [](MSprite&) { Log("MFlipSideAction not implimented"); });
}

bool MAction::Update(MSprite& node, float delta_time) {
  if (completed()) return true;
  if (!std::exchange(started_, true)) {
    Initialize(node);
    delta_time = 0;
  }
  elapsed_time_ += delta_time;
  Fire(node, delta_time);
  return completed();
}

float MAction::alpha() const {
  if (!started_) return 0;
  return duration_ > 0 ? std::min(elapsed_time_ / duration_, 1.0f) : 1;
}

MAction::Ptr mAction(const Card::Transformation& step, float duration, const Card& card) {
  if (step.isVisibility()) return step.Bool() ? MAction::UnHide() : MAction::Hide();
  return step.IsRotation() ? MAction::Rotate(step.Angle(card), duration)
                           : MAction::FlipSide(step.value, duration);
}

}  // namespace quorin
