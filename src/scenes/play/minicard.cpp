/*
 * Draws one card as a tile and animates it. `set_card` scales the card's shape by the two
 * diameters, so `Initialize` stores them before it calls that method. The turn and the idle motion
 * run under separate keys on one action behaviour, which lets either be removed while the other
 * goes on. Changes of selection, scheme and remove mode redo just the parts that depend on them.
 */
#include "scenes/play/minicard.h"

#include <utility>

#include "drawing/shape_extension.h"
#include "geometry/clipping.h"
#include "geometry/euclid.h"
#include "geometry/polygons.h"
#include "interface/animations.h"
#include "interface/dashed_path_node.h"
#include "interface/random.h"
#include "interface/sk_action.h"
#include "outlines/primitives.h"
#include "scenes/play/frame.h"
#include "services/sfx.h"

namespace quorin {
namespace {

constexpr const char* idleKey = "edle";
constexpr const char* kTurnKey = "turn";
constexpr const char* kBadgeName = "X";
constexpr float kSelectedScale = 1.1f;
/// The share of the tile that a whole board would fill.
constexpr float kBoardShare = 0.9f;
constexpr float kLongestRest = 2;

/// A disc with a minus cut out, ringed in the background colour.
void DrawBadge(Node& badge, float d, const ColorScheme& scheme) {
  const PathSet disc = Pathes::Polygon(18, d / 2, {}, 0.0f);
  const PathSet mark =
      Clipping::Difference(disc, {Pathes::Rect({0.6f * d, 0.2f * d})}, Clipping::kFine);
  // The lower disc is a tenth larger than the mark. It shows around it as the ring and through the
  // cut as the minus.
  ShapeExtension::AddPolygones(badge, disc, scheme.backgroundColor, 100, 1.1f);
  ShapeExtension::AddPolygones(badge, mark, scheme.outlineColor, 101);
}

}  // namespace

Minicard::Minicard(Node& node, const ColorScheme& scheme)
    : Component(node),
      scheme_(scheme),
      skaction_(node.Add<SKActionBehaviour>()),
      polyline_(node.Add<Polyline>()),
      tile_polygon_(node.AddChild("Tile").Add<PolygonGM>()),
      dashed_border_(node.AddChild("DashedBorder").Add<DashedPathNode>()) {
  polyline_.set_thickness(0.03f);
  dashed_border_.speed = 0.42f;
  dashed_border_.thickness = 0.035f;
  dashed_border_.dashSize = 0.15f;
  dashed_border_.dashSpacing = 0.03f;
}

void Minicard::Initialize(Card card, float mapDiameter, float diameter) {
  map_diameter_ = mapDiameter;
  diameter_ = diameter;
  set_card(std::move(card));
}

// Ends a running turn first; otherwise it would go on rotating the new card, which has to lie
// straight.
void Minicard::set_card(Card card) {
  card_ = std::move(card);
  skaction_.RemoveAction(kTurnKey);
  skaction_.set_rotation(0);
  // On a board 5 across, a tile of 1.25 gives 1.25 * 0.9 / 5 = 0.225, so the whole board would be
  // 1.125 wide.
  const float scale = diameter_ * kBoardShare / map_diameter_;
  tile_polygon_.SetOutline({FirstContour(Pathes::ScaledPaths(card_.shape.path, scale))});
  Redraw();
}

// The tile takes the new card at once, turned back by as much as is still to come. So it never
// holds a card that is out of date, and a turn that interrupts another goes on from where that was.
void Minicard::TurnTo(Card card, float radians, float duration) {
  // Has to be read before `set_card`, which resets the rotation to 0. A turn by 1.57 from rest
  // starts at -1.57 and runs to 0. If another comes halfway, at -0.785, it starts at -2.355.
  const float from = skaction_.rotation() - radians;
  set_card(std::move(card));
  if (editing_) return;
  skaction_.set_rotation(from);
  skaction_.Run(SKAction::Rotate(0, duration), kTurnKey);
}

void Minicard::set_selected(bool selected) {
  if (std::exchange(selected_, selected) != selected) Layout();
}

void Minicard::set_scheme(const ColorScheme& scheme) {
  scheme_ = scheme;
  UpdateColors();
  updateState();
}

void Minicard::set_editing(bool editing) {
  editing_ = editing;
  RestartIdle();
  updateState();
}

void Minicard::Place(Vec2 place) {
  place_ = place;
  RestartIdle();
}

// While `arriving_` is set, `Layout` leaves the scale alone, so a selection made meanwhile doesn't
// disturb the growth. The last step clears the flag and calls `Layout` to catch up with that
// selection.
void Minicard::Arrive() {
  arriving_ = true;
  node().scale = Vec3(0);
  skaction_.Run(SKAction::Sequence({
      SKAction::Wait(0.1f * Random::Below(8)),
      SKAction::Run([] { Sfx::Play(SFX::cardArrive); }),
      SKAction::ScaleTo(1.3f, 0.3f),
      SKAction::ScaleTo(0.9f, 0.1f),
      SKAction::ScaleTo(1, 0.1f),
      SKAction::Run([this] {
        arriving_ = false;
        Layout();
      }),
  }));
}

void Minicard::Redraw() {
  Layout();
  UpdateColors();
}

Contour Minicard::BorderPath() const { return FrameOf(card_.form, diameter_); }

// Gives the contour to one of the two borders and an empty one to the other, so that they never
// show together.
void Minicard::Layout() {
  const Contour border = BorderPath();
  polyline_.set_points(selected_ ? Contour() : border);
  dashed_border_.AddLines(selected_ ? border : Contour());
  if (!arriving_) node().scale = Vec3(selected_ ? kSelectedScale : 1);
}

void Minicard::UpdateColors() {
  const Color dimmed = Lerp(scheme_.backgroundColor, scheme_.outlineColor, 0.5f);
  polyline_.color = tile_polygon_.color = card_.visible ? scheme_.outlineColor : dimmed;
  dashed_border_.outlineColor = scheme_.outlineColor;
  dashed_border_.UpdateColors();
}

// The old motion is removed before the rotation and position are reset, so that the new one starts
// from `place_`.
void Minicard::RestartIdle() {
  stopIdle();
  skaction_.set_rotation(0);
  node().position = Vec3(place_, 0);
  editing_ ? trembleAnimation() : startIdleAnimation();
}

void Minicard::stopIdle() { skaction_.RemoveAction(idleKey); }

void Minicard::startIdleAnimation() { StartBobbing(skaction_, idleKey, kLongestRest); }

void Minicard::trembleAnimation() { StartTrembling(skaction_, idleKey); }

void Minicard::updateState() {
  // Goes first because a change of scheme in remove mode comes here too and would otherwise add a
  // second badge.
  if (Node* const badge = node().Child(kBadgeName)) badge->Destroy();
  if (!editing_) return;
  const float d = 0.3f * diameter_;
  // For a tile of 1.25 the badge is 0.375 wide and its centre lies 0.4375 from the middle. It thus
  // reaches out to 0.625, the tile's own radius, not counting the ring.
  const Vec2 corner = Euclid::AtCircleDeg(Vec2(0), 135, (diameter_ - d) / 2);
  DrawBadge(node().AddChild(kBadgeName, corner), d, scheme_);
}

}  // namespace quorin
