#pragma once

#include "base/color.h"
#include "engine/node.h"

namespace quorin {

class DrawList;

/// A component that is seen. A higher sorting order lies on top; among equals, the later in the
/// tree.
class Drawable : public Component {
 public:
  using Component::Component;

  Color color = kWhite;
  int sorting_order = 0;

  /// `to_screen` takes the node's local space to the screen.
  virtual void Draw(DrawList& list, const Mat4& to_screen) = 0;
};

}  // namespace quorin
