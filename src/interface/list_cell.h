#pragma once

#include <string>

#include "base/identifier.h"
#include "engine/collider.h"
#include "interface/button_event.h"
#include "model/color_scheme.h"

namespace quorin {

/// A round cell of a `Table` on a pager's page. Its drawings are its node's children.
class ListCell : public Component {
 public:
  /// Names the node after `id`, adds its collider and button, and binds the press feedback.
  explicit ListCell(Node& node);

  const Identifier id = Identifier::New();
  /// The item that it shows.
  int index = 0;
  std::string reuseIdentifier;
  ColorScheme scheme = ColorScheme::defaultScheme;

  ButtonEvent& button() const { return button_; }

  Vec2 position() const { return Vec2(node().position); }
  void set_position(Vec2 position) { node().position = Vec3(position, 0); }
  float diameter() const { return 2 * collider_.radius; }
  void SetDiameter(float d);

  /// Ends its press and its routines, turns it straight, and destroys its drawings.
  virtual void PrepareForReuse();
  /// Leaves the list and forgets the listeners of its tap.
  void RemoveFromParent();

  bool Equals(const ListCell& other) const { return id == other.id; }

  virtual void Normal() { Recolor(scheme.outlineColor); }
  virtual void Highlighted() { Recolor(scheme.highlightedOutlineColor); }
  /// The sound of a press: that of a button unless overridden.
  virtual void TapFx();
  /// Spares the shapes that have the background colour.
  void Recolor(Color color);

 private:
  CircleCollider& collider_;
  ButtonEvent& button_;
};

}  // namespace quorin
