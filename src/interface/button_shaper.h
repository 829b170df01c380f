#pragma once

#include "engine/collider.h"
#include "interface/button_event.h"
#include "interface/shape_name.h"
#include "model/color_scheme.h"

namespace quorin {

/// Draws the game's one kind of button: a round icon that shrinks while pressed and grows under the
/// cursor. It draws into a child of its own, so labels and rings may hang on the same node. `music`
/// and `sound` work their switches themselves.
class ButtonShaper : public Component {
 public:
  /// Adds a circle collider if the node has none.
  explicit ButtonShaper(Node& node, ShapeName shape = ShapeName::dot);

  /// Whoever changes one of these two after the first frame also sets `needUpdate`.
  ShapeName buttonShape;
  int sortingOrder = 10;
  /// Has the button drawn anew before the next picture.
  bool needUpdate = true;

  /// The node's `ButtonEvent`, added if it has none.
  ButtonEvent& events() { return node().Require<ButtonEvent>(); }
  CircleCollider& collider() const { return collider_; }

  const ColorScheme& scheme() const { return scheme_; }
  /// Recolours at once, also a hidden button.
  void setScheme(const ColorScheme& scheme);
  /// Dimmed while the `ButtonEvent` is disabled.
  Color GetColor(bool pressed) const;

  float r() const { return collider_.radius; }
  void SetDiameter(float d);

  bool highlightedState() const { return highlighted_; }
  bool isCursorHover() const { return hovered_; }
  void Normal() { SetState(highlighted_, false); }
  void Highlighted() { SetState(highlighted_, true); }
  void PointerEnter() { SetState(hovered_, true); }
  void PointerExit() { SetState(hovered_, false); }

 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;

  void SetState(bool& state, bool value);
  void Redraw();

  CircleCollider& collider_;
  Handle<Node> face_;
  ColorScheme scheme_ = ColorScheme::defaultScheme;
  bool highlighted_ = false;
  bool hovered_ = false;
};

}  // namespace quorin
