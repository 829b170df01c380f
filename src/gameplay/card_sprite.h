#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gameplay/card_action.h"
#include "geometry/affine_transform.h"
#include "geometry/lattice.h"
#include "geometry/vector.h"
#include "model/card.h"

namespace quorin {

/// One card of a level in play, as it looks at this moment.
class MSprite {
 public:
  MSprite(Card card, const AffineTransform& transform);

  /// Always in its target outline: `transform` puts it where the player has turned it.
  const Card& card() const { return card_; }

  const AffineTransform& transform() const { return transform_; }
  void set_transform(const AffineTransform& transform);

  bool visible() const { return card_.visible; }
  void set_visible(bool visible) { card_.visible = visible; }

  /// `transform`, then the extra turn.
  AffineTransform AllTransforms() const;

  /// The card exactly as it is to be drawn now.
  Card VisibleCard() const;

  /// The card at rest, snapped onto `matrix` unless that is empty, and kept until `transform` is
  /// set. None while it turns or fades.
  std::optional<Card> GetSnappedCard(const Lattice& matrix = {}) const;

  /// Whether the point, in board units, lies strictly inside a contour of the card at rest.
  bool IsTouchingShapes(Vec2 location) const;

  /// All actions of a sprite run side by side, in the order in which they were started.
  const std::vector<MAction::Ptr>& actions() const { return actions_; }
  void Run(MAction::Ptr action);

  /// Stopping neither completes nor undoes anything.
  void stopActions(std::string_view key);
  void StopAllActions() { actions_.clear(); }

  /// The first action of that name, or null.
  MAction::Ptr GetAction(std::string_view key) const;

  /// If the action of that name is an unfinished fade at the same angle that runs the other way,
  /// its reversal; otherwise null. The action itself goes on until it is stopped.
  MAction::Ptr ReversedAction(std::string_view key, double rotate_angle, bool fade_in);

  /// Advances every action and drops those that complete. False if there were none.
  bool UpdateWithDeltaTime(float delta_time);

  bool IsBusy() const { return radians != 0 || !actions_.empty(); }

  /// The extra turn about the board's centre while the card is dragged or animated.
  double radians = 0;

  /// During a fade, the part of the untransformed outline that is drawn in its place.
  std::optional<PathSet> animationPath;

 private:
  Card card_;
  AffineTransform transform_;
  mutable std::optional<Card> snapped_card_;
  std::vector<MAction::Ptr> actions_;
};

}  // namespace quorin
