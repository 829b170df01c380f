/*
 * Draws the board and turns pointer gestures into moves. A press picks a card, or keeps the
 * selected one, and opens a gesture in `snap_`; dragging only shows an angle, and the release
 * either commits a move through TransformSelected or puts the card back. A turn is shown by both
 * the sprite and the selection overlay, so the two are given the same angles and durations.
 * Changes merely raise the model's `meshOutOfDate`, and OnFrame redraws once for all of them.
 */
#include "scenes/play/map_node.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <utility>

#include "base/log.h"
#include "gameplay/notification_center.h"
#include "geometry/euclid.h"
#include "geometry/path_transforms.h"
#include "interface/node_helpers.h"
#include "interface/sk_action.h"
#include "outlines/primitives.h"
#include "scenes/common/board_size.h"
#include "services/haptic.h"
#include "services/sfx.h"

namespace quorin {
namespace {

// Also the shortest duration that observers of a move are told.
constexpr float kTapDuration = 0.35f;
/// The pace at which a card that is let go settles onto its step.
constexpr float kSecondsPerHalfTurn = 1.5f;
// Turns and shakes of a sprite run under separate names, so that one can be stopped without the
// other.
constexpr const char* kTurnKey = "t";
constexpr const char* kShakeKey = "tutorial";

/// Two twitches clockwise, for the sprite and the overlay alike.
template <class Action>
auto Shake(const std::function<void()>& at_peak) {
  // Each twitch takes 0.2 + 0.1 + 0.05 seconds, so the whole shake lasts 0.7 + 2 * 0.35 + 0.01 =
  // 1.41.
  std::vector steps{Action::Wait(0.7f)};
  for (const double degrees : {-10, -8}) {
    steps.insert(steps.end(), {Action::Rotate(degrees * Euclid::kRadiansPerDegree, 0.2f),
                               Action::Run(at_peak), Action::Rotate(0, 0.1f), Action::Wait(0.05f)});
  }
  steps.push_back(Action::Rotate(0, 0.01f));
  return Action::Sequence(std::move(steps));
}

}  // namespace

MapNode::MapNode(Node& node, float diameter)
    : Component(node),
      polygones_(node.AddChild("Polygones").Add<PolygonGM>()),
      collider_(node.Add<CircleCollider>(diameter / 2, Depth::kSurface)),
      projection_node_(node.AddChild("ProjectionNode").Add<ProjectionNode>(diameter)) {
  node.set_size(Vec2(diameter));
}

void MapNode::LoadModel(std::shared_ptr<Model> model) {
  model_ = std::move(model);
  // Makes the next frame draw the new model even if nothing in it has moved.
  model_->meshOutOfDate = true;
  updateColor();
  AddProjectionNode();
  RegisterObservers();
}

void MapNode::AddProjectionNode() { projection_node_.set_cardForm(model_->startedMap().form()); }

void MapNode::RegisterObservers() {
  NotificationCenter& center = NotificationCenter::Default();
  Keep(center.AddObserver(Notification::selectedIdChanged,
                          [this](const auto&) { SelectedIdChanged(); }));
  Keep(center.AddObserver(Notification::cardsChanged, [this](const auto&) { CardsChanged(); }));
}

void MapNode::updateColor() {
  // Without a model there are no colours to take; LoadModel calls this again once there is one.
  if (!model_) return;
  polygones_.color = model_->scheme.outlineColor;
  projection_node_.scheme = model_->scheme;
  projection_node_.Redraw();
}

void MapNode::SetShowTargetMap(bool show) {
  show_target_map_ = show;
  if (model_) model_->meshOutOfDate = true;
  projection_node_.PreviewMode(show);
}

// OnDrag and OnPointerUp look at `snap_` and not at this flag, so a gesture left open here would
// still be committed on release.
void MapNode::set_isUserInteractionEnabled(bool enabled) {
  interactive_ = enabled;
  if (!enabled) CancelGesture();
}

// Leaves `interactive_` alone, so that pausing and finishing do not undo each other's switch.
void MapNode::set_touchable(bool touchable) {
  collider_.set_enabled(touchable);
  if (!touchable) CancelGesture();
}

// Drawing

void MapNode::OnFrame(float delta_time) {
  if (!model_) return;
  // The model advances first, so that a change it makes now is drawn in this same frame.
  model_->UpdateDeltaTime(delta_time);
  // The flag is lowered before drawing, so a listener to `redrawn` that raises it again gets
  // another drawing in the next frame.
  if (std::exchange(model_->meshOutOfDate, false)) Redraw();
}

void MapNode::Redraw() {
  const PathSet outline =
      show_target_map_ ? model_->GetPreviewPath() : model_->VisibleMap().XORPath();
  // From map units to board units: on a board 4 across, a map 8 across is drawn at half size.
  GenerateGeometry(Pathes::ScaledPaths(outline, renderDiameter() / model_->startedMap().diameter));
}

void MapNode::GenerateGeometry(const PathSet& outline) {
  polygones_.SetOutline(Pathes::ToVector2(outline));
  redrawn.Emit(outline);
}

// Reads the card from the model afresh, which is why the ends of a turn and of a shake both use it
// to bring the overlay back in line.
void MapNode::ShowSelection() {
  const std::optional<Identifier> id = model_->selectedCardId();
  id ? projection_node_.set_card(model_->CurrentCard(*id)) : ResetProjectionNode();
}

void MapNode::SelectedIdChanged() {
  StopShake();
  ShowSelection();
}

void MapNode::CardsChanged() {
  if (!projection_node_.card()) projection_node_.set_cardForm(model_->level().map.form());
}

// Gestures

bool MapNode::TakesInput() const {
  return model_ && isUserInteractionEnabled() && !model_->completed();
}

bool MapNode::isTouched(Vec2 point) const { return glm::length(point) <= renderDiameter() / 2; }

void MapNode::OnPointerDown(const PointerEvent& event) {
  // While one gesture is open, a second press is ignored.
  if (!TakesInput() || snap_) return;
  const Vec2 point = NodeHelpers::Local(node(), event.position);
  isTouched(point) ? RotationBegan(point) : model_->set_selectedCardId(std::nullopt);
}

void MapNode::RotationBegan(Vec2 point) {
  // Has to be read before SelectCardNode changes the selection. The gesture is told whether this
  // very press picked the card.
  const bool picks = !model_->selectedCardId();
  if (picks) SelectCardNode(point);
  const MSprite* const sprite = model_->selectedCardNode();
  // Nothing was selected and no card lay under the point.
  if (!sprite) return;
  // Pressing a card that is already selected does not go through SelectCardNode, so its shake has
  // to be ended here.
  StopShake();
  snap_.emplace(sprite->card().rotationStep(), renderDiameter(), picks).Initialize(point);
  dragged_ = false;
}

void MapNode::SelectCardNode(Vec2 point) {
  if (const MSprite* const sprite = CardNode(point)) model_->set_selectedCardId(sprite->card().id);
}

MSprite* MapNode::CardNode(Vec2 point) const {
  std::vector<MSprite*> sprites = model_->VisibleCardSprites();
  // A card that is fading out is still seen, but has already left the board.
  std::erase_if(sprites, [&](MSprite* s) { return !model_->CurrentCard(s->card().id)->visible; });
  // A lone card is picked from anywhere on the board, even beside its shape.
  if (sprites.size() == 1) return sprites.front();
  for (MSprite* const sprite : sprites) {
    // The reverse of the scaling in Redraw: 1 unit on a board 4 across is 2 on a map 8 across.
    if (sprite->IsTouchingShapes(point * model_->startedMap().diameter / renderDiameter()))
      return sprite;
  }
  return nullptr;
}

void MapNode::OnDrag(const PointerEvent& event) {
  if (snap_) RotationMoved(NodeHelpers::Local(node(), event.position));
}

void MapNode::RotationMoved(Vec2 point) {
  dragged_ = true;
  // When Move gives no angle, the card stays as it was last shown.
  if (const auto angle = snap_->Move(point)) ShowTurn(*angle);
}

void MapNode::OnPointerUp(const PointerEvent& event) {
  // The last stretch of a flick arrives with the release.
  if (dragged_) OnDrag(event);
  // Taken out at once, so that no return below leaves a gesture open. The selection may have been
  // cleared since the press.
  const std::optional<SnappManager> gesture = std::exchange(snap_, std::nullopt);
  if (!gesture || !model_->selectedCardId()) return;
  if (!gesture->IsTap()) return RotationEnded(*gesture);

  ClickCard();
  // One step per tap, in opposite directions, so that a tap with the secondary button reverses one
  // with the primary.
  const int steps = event.button == PointerButton::kSecondary ? 1 : -1;
  TransformSelected(Card::Transformation::Rotate(steps), kTapDuration);
}

void MapNode::RotationEnded(const SnappManager& gesture) {
  // The card never left its step, so it goes straight back and no move is made.
  if (!gesture.isUnsnaped()) return ShowTurn(0);
  // The time grows with the angle left over: a quarter of pi takes 0.25 * 1.5 = 0.375 seconds.
  const RotationCalc turn = gesture.turn();
  TransformSelected(Card::Transformation::Rotate(static_cast<int>(turn.n)),
                    turn.overSnapp / std::numbers::pi_v<float> * kSecondsPerHalfTurn);
}

// Changes only what is seen. The card in the model keeps its place until TransformSelected.
void MapNode::ShowTurn(float radians) {
  MSprite* const sprite = model_->selectedCardNode();
  if (!sprite) return;
  sprite->radians = radians;
  projection_node_.set_rotation(radians);
  model_->meshOutOfDate = true;
}

void MapNode::CancelGesture() {
  // With no gesture open nothing happens, so a turn that is still settling is not disturbed.
  if (std::exchange(snap_, std::nullopt)) ShowTurn(0);
}

// Moves

void MapNode::TransformSelected(Card::Transformation transformation, float duration) {
  MSprite* const sprite = model_ ? model_->selectedCardNode() : nullptr;
  // The model makes the move at once and the animations catch up with it. If it returns no card,
  // nothing is animated or announced.
  const std::optional<Card> card =
      sprite ? model_->PerformTransformation(transformation) : std::nullopt;
  if (!card) return;

  // The final transform is worked out now and kept by value. Setting it and clearing the angle in
  // one step keeps the card from jumping.
  const auto settle = [sprite, transformation, transform = model_->AffineTransformFor(*card)] {
    if (transformation.IsRotation()) Sfx::Play(SFX::cardDragEnd);
    sprite->set_transform(transform);
    sprite->radians = 0;
  };
  const MAction::Ptr turn =
      MAction::Sequence({mAction(transformation, duration, *card), MAction::Run(settle)});
  turn->name = kTurnKey;
  // An unfinished turn is stopped first, as two of them would both drive the angle of the sprite.
  sprite->stopActions(kTurnKey);
  sprite->Run(turn);

  CardSelectionNode& overlay = projection_node_.cardNode();
  overlay.skaction.RemoveAllActions();
  overlay.Run(SKAction::Sequence(
      {skAction(transformation, duration, *card), SKAction::Run([this] { ShowSelection(); })}));

  // The drag has already brought the sprite to `from`, so the difference is the way still to go.
  // The closing click is due only if that exceeds radiansToSnapp; a move that is no rotation has a
  // difference of 0.
  const double from = sprite->radians;
  const double to = transformation.IsRotation() ? transformation.Angle(*card) : from;
  Log("{:.3f} - {:.3f} = {:.3f}", from, to, std::abs(from - to));
  Haptic::Feedback(transformation);
  StartRoutine(AwaitTurn(duration, std::abs(from - to) > SnappManager::radiansToSnapp));
  // A turn that settles in 0.1 seconds is announced as lasting 0.35.
  NotificationCenter::Default().Post(
      Notification::cardTransformed,
      CardMove{*card, transformation, std::max(duration, kTapDuration)});
}

Routine MapNode::AwaitTurn(float duration, bool clicks) {
  // Keeps tutorialShakeCard away from a card that is still turning.
  turning_ = true;
  co_await Seconds(duration);
  turning_ = false;
  if (!clicks) co_return;
  Haptic::Feedback(HapticIntensity::Tick);
  Log("Need click snap");
}

void MapNode::tutorialShakeCard(Identifier id) {
  MSprite* const sprite = model_->FindSprite(id);
  // A shake drives the same angle as a drag or a turn, so it gives way to both.
  if (!sprite || snap_ || turning_) return;
  StopShake();
  shaken_card_ = id;
  const MAction::Ptr shake = Shake<MAction>([] { Sfx::Play(SFX::rotateCard); });
  shake->name = kShakeKey;
  sprite->Run(shake);
  // The overlay's shake gets an empty callback, so each twitch sounds only once.
  projection_node_.cardNode().skaction.Run(Shake<SKAction>([] {}), kShakeKey);
}

void MapNode::StopShake() {
  // Remembered by id, since the selection may have changed by now and the sprite may be gone.
  const std::optional<Identifier> id = std::exchange(shaken_card_, std::nullopt);
  MSprite* const sprite = id ? model_->FindSprite(*id) : nullptr;
  if (!sprite) return;
  sprite->stopActions(kShakeKey);
  // A shake cut short leaves the card tilted, so the angle is cleared, the board redrawn and the
  // overlay reloaded.
  sprite->radians = 0;
  model_->meshOutOfDate = true;
  ShowSelection();
}

MapNode& AddMapNode(Scene& scene) { return scene.Add("MapNode").Add<MapNode>(kBoardDiameter); }

}  // namespace quorin
