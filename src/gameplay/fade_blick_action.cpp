/*
 * Fades a card by intersecting its outline with a large disc that slides over it. The first update
 * measures a circle around the outline, and later ones place the disc relative to it. The part to
 * be shown goes into the sprite's `animationPath`, in untransformed coordinates, until completion
 * clears it.
 */
#include "gameplay/fade_blick_action.h"

#include "gameplay/card_sprite.h"
#include "geometry/clipping.h"
#include "geometry/euclid.h"
#include "geometry/polygons.h"

namespace quorin {
namespace {

constexpr double kUpperLeftDegrees = 140;
constexpr int kDiscCorners = 60;
constexpr float kDiscToCardRatio = 4;

}  // namespace

std::shared_ptr<MFadeBlickAction> MFadeBlickAction::reversed(MSprite& node) const {
  auto opposite = std::make_shared<MFadeBlickAction>(duration(), angle_, !fade_in_);
  // This update only starts the action, as the first one counts no time. The next brings it level:
  // a fade-in at 0.3 shows 0.3, and so does a fade-out at 0.7.
  opposite->Update(node, 0);
  opposite->Update(node, (1 - alpha()) * duration());
  return opposite;
}

void MFadeBlickAction::Initialize(const MSprite& node) {
  const PathSet& outline = node.card().shape.path;
  center_ = Euclid::Centroid(outline);
  radius_ = Euclid::MaxDistanceTo(outline, center_);
}

void MFadeBlickAction::Fire(MSprite& node, float) {
  if (completed()) {
    node.animationPath.reset();
    // A fade-in leaves visibility alone, so the sprite must be made visible before it runs.
    if (!fade_in_) node.set_visible(false);
  } else {
    node.animationPath = GetPath(node.card().shape.path, fade_in_ ? alpha() : 1 - alpha());
  }
}

PathSet MFadeBlickAction::GetPath(const PathSet& outline, float shown) const {
  if (shown <= 0) return {};
  if (shown >= 1) return outline;

  // The disc slides from just touching the card's circle to just covering it.
  const float disc_radius = kDiscToCardRatio * radius_;
  // For a card radius of 1 the disc's is 4, and the distance falls from 5 (touching) through 4 to
  // 3 (covering).
  const float distance = disc_radius - radius_ + (1 - shown) * 2 * radius_;
  const double direction = angle_ * Euclid::kDegreesPerRadian + kUpperLeftDegrees;
  const Point2D disc_center = Euclid::AtCircleDeg(center_, direction, distance);
  const PathSet disc = Pathes::Polygon(kDiscCorners, disc_radius, disc_center, 90.0f);
  return Clipping::Intersect(disc, outline, Clipping::kFine);
}

}  // namespace quorin
