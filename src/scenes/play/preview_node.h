#pragma once

#include "catalogue/level_identifier.h"
#include "engine/collider.h"
#include "engine/pointer.h"
#include "engine/shapes.h"
#include "interface/event.h"

namespace quorin {

class SKActionBehaviour;

/// The medallion beside the board. Its front shows the target, its back (while it is pressed) the
/// number of the level, and once the level is solved it shows a tick. It starts out blank.
class PreviewNode : public Component, public PointerHandler {
 public:
  static constexpr float diameter = 2.825f;

  explicit PreviewNode(Node& node);

  ColorScheme scheme = ColorScheme::defaultScheme;
  /// A press and its release.
  Event<> downAction;
  Event<> upAction;
  bool isUserInteractionEnabled = true;
  SKActionBehaviour& skaction;

  /// Takes the target, its level and the colours for the faces drawn from now on.
  void SetMap(Map map, LevelIdentifier levelId, const ColorScheme& scheme);
  /// Gives the rim the present `scheme`.
  void UpdateColors() { border_polyline_.color = scheme.outlineColor; }

  void UpdateFront();
  void UpdateBack();
  void UpdateDone();

  /// Bobs from now on. Its x may still be changed.
  void StartIdle();
  /// While it is not touchable, presses fall through to what lies behind.
  void set_touchable(bool touchable) { collider_.set_enabled(touchable); }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  float OuterDiameter() const { return diameter + 2 * border_polyline_.thickness(); }
  /// Removes the face, and gives the node on which to draw the next.
  Node& BlankFace();
  /// The target as cells of its grid; false for a level without one.
  bool AddCentroidPreview(Node& face) const;
  void AddRegularPreview(Node& face) const;

  CircleCollider& collider_;
  Polyline& border_polyline_;
  Map map_;
  LevelIdentifier level_id_;
};

/// The outline of `form` with a tick cut out of it that suits a board `d` across.
PathSet TickedForm(Card::Form form, float outer_diameter, float d);

}  // namespace quorin
