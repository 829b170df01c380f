#pragma once

#include <memory>

#include "gameplay/card_action.h"
#include "geometry/path.h"

namespace quorin {

/// Reveals or withdraws a card behind the edge of a large disc that slides across it. A fade-out
/// hides the card when it completes.
class MFadeBlickAction final : public MAction {
 public:
  /// The disc comes from the card's upper left, turned by `angle` radians.
  MFadeBlickAction(float duration, double angle, bool fade_in)
      : MAction(duration), angle_(angle), fade_in_(fade_in) {}

  double angle() const { return angle_; }
  bool fadeIn() const { return fade_in_; }

  /// The opposite fade, already applied to `node` at the point where it shows what this one does.
  std::shared_ptr<MFadeBlickAction> reversed(MSprite& node) const;

 private:
  void Initialize(const MSprite& node) override;
  void Fire(MSprite& node, float delta_time) override;
  PathSet GetPath(const PathSet& outline, float shown) const;

  double angle_;
  bool fade_in_;
  // A circle that holds the whole card.
  Point2D center_;
  float radius_ = 0;
};

}  // namespace quorin
