/*
 * Combines a card, its resting transform, an extra turn and an optional fade outline into the card
 * that is drawn. Actions work on the turn, the fade outline and the visibility; with neither turn
 * nor fade outline, the card comes from a snapped cache. Hit tests look at the resting position
 * alone, so animation does not affect them.
 */
#include "gameplay/card_sprite.h"

#include <algorithm>
#include <utility>

#include "gameplay/fade_blick_action.h"
#include "geometry/clipping.h"
#include "geometry/path_transforms.h"
#include "geometry/snapping.h"

namespace quorin {

MSprite::MSprite(Card card, const AffineTransform& transform)
    : card_(std::move(card)), transform_(transform) {}

void MSprite::set_transform(const AffineTransform& transform) {
  transform_ = transform;
  // The snapped card was computed with the old transform.
  snapped_card_.reset();
}

AffineTransform MSprite::AllTransforms() const {
  return radians == 0 ? transform_ : transform_.Concatenating(AffineTransform::Rotation(radians));
}

Card MSprite::VisibleCard() const {
  Card drawn = card_;
  if (animationPath) drawn.shape.path = *animationPath;
  return drawn.TransformedBy(AllTransforms());
}

std::optional<Card> MSprite::GetSnappedCard(const Lattice& matrix) const {
  if (radians != 0 || animationPath) return std::nullopt;
  // `matrix` counts only when the cache is filled, so callers must keep to one lattice between two
  // calls of `set_transform`.
  if (!snapped_card_) {
    snapped_card_ = VisibleCard();
    snapped_card_->shape.path = Pathes::ToClose(snapped_card_->shape.path, matrix);
  }
  return snapped_card_;
}

bool MSprite::IsTouchingShapes(Vec2 location) const {
  const auto is_touched = [&](const Path2D& contour) {
    return Clipping::Contains(contour, {location.x, location.y}, Clipping::kCoarse);
  };
  // Contours are tested one by one, so a point within a hole's contour counts as a touch too.
  return std::ranges::any_of(Pathes::TransformedBy(card_.shape.path, transform_), is_touched);
}

void MSprite::Run(MAction::Ptr action) { actions_.push_back(std::move(action)); }

void MSprite::stopActions(std::string_view key) {
  std::erase_if(actions_, [&](const MAction::Ptr& action) { return action->name == key; });
}

MAction::Ptr MSprite::GetAction(std::string_view key) const {
  const auto found = std::ranges::find(actions_, key, &MAction::name);
  return found == actions_.end() ? nullptr : *found;
}

// The cast gives null for a missing action as well as for one of another kind. The angles must
// match exactly, since a fade at another angle has its edge elsewhere.
MAction::Ptr MSprite::ReversedAction(std::string_view key, double rotate_angle, bool fade_in) {
  const auto fade = std::dynamic_pointer_cast<MFadeBlickAction>(GetAction(key));
  const bool reversible =
      fade && !fade->completed() && fade->fadeIn() != fade_in && fade->angle() == rotate_angle;
  return reversible ? fade->reversed(*this) : nullptr;
}

bool MSprite::UpdateWithDeltaTime(float delta_time) {
  if (actions_.empty()) return false;
  // Over a copy, so that a callback that starts or stops an action does no harm.
  for (const MAction::Ptr& action : std::vector(actions_)) action->Update(*this, delta_time);
  // An action that a callback has just started was not in the copy, so it does not advance before
  // the next call.
  std::erase_if(actions_, [](const MAction::Ptr& action) { return action->completed(); });
  return true;
}

}  // namespace quorin
