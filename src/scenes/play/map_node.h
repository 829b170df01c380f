#pragma once

#include <memory>
#include <optional>

#include "base/signal.h"
#include "drawing/polygon_gm.h"
#include "engine/pointer.h"
#include "engine/scene.h"
#include "gameplay/model.h"
#include "scenes/play/projection_node.h"
#include "scenes/play/snapp_manager.h"

namespace quorin {

/// The board. It shows the cards of a model, advances their animations, and turns gestures into
/// moves: a press picks a card or grabs the selected one, a drag turns it, a tap turns it one step.
class MapNode : public Component, public PointerHandler {
 public:
  MapNode(Node& node, float diameter);

  /// Gets the outline, in the board's space, whenever it has been worked out anew.
  Signal<const PathSet&> redrawn;

  /// Called once. Until then the board is empty and deaf.
  void LoadModel(std::shared_ptr<Model> model);

  float renderDiameter() const { return node().size().x; }
  ProjectionNode& projectionNode() const { return projection_node_; }

  /// Gives the cards and the overlay the model's present scheme.
  void updateColor();
  /// Shows the target in place of the cards.
  void SetShowTargetMap(bool show);

  /// False while it is switched off, and while a move is being animated.
  bool isUserInteractionEnabled() const { return interactive_ && !turning_; }
  /// Switching it off lets go of a card in mid-drag, which falls back to where it lay.
  void set_isUserInteractionEnabled(bool enabled);
  /// While it is not touchable, presses fall through to what lies behind. Ends a drag likewise.
  void set_touchable(bool touchable);

  /// Performs and animates one move of the selected card, and posts "cardTransformed".
  void TransformSelected(Card::Transformation transformation, float duration);
  /// Twitches a card to show that it turns, unless the player is already at it. A press on the
  /// board or a change of selection stops it.
  void tutorialShakeCard(Identifier id);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void AddProjectionNode();
  void RegisterObservers();

  void OnFrame(float delta_time) override;
  void Redraw();
  void GenerateGeometry(const PathSet& outline);

  void ShowSelection();
  void ResetProjectionNode() { projection_node_.set_card(std::nullopt); }
  void SelectedIdChanged();
  void CardsChanged();

  // Points are in the board's space.

  bool TakesInput() const;
  bool isTouched(Vec2 point) const;
  MSprite* CardNode(Vec2 point) const;
  void SelectCardNode(Vec2 point);
  void RotationBegan(Vec2 point);
  void RotationMoved(Vec2 point);
  void RotationEnded(const SnappManager& gesture);
  void ShowTurn(float radians);
  void CancelGesture();
  void StopShake();
  Routine AwaitTurn(float duration, bool clicks);

  PolygonGM& polygones_;
  CircleCollider& collider_;
  ProjectionNode& projection_node_;
  std::shared_ptr<Model> model_;
  std::optional<SnappManager> snap_;
  std::optional<Identifier> shaken_card_;
  bool dragged_ = false;
  bool interactive_ = true;
  bool turning_ = false;
  bool show_target_map_ = false;
};

/// Adds the board, "MapNode", at the centre of the scene.
MapNode& AddMapNode(Scene& scene);

}  // namespace quorin
