#pragma once

#include <optional>

#include "engine/camera.h"
#include "model/card.h"

namespace quorin {

namespace NodeHelpers {

/// The visible size in world units.
inline Vec2 myOrthographicSize(const Camera& camera) { return camera.VisibleSize(); }
/// That of the main camera.
Vec2 myOrthographicSize();

inline void RemoveAllChildren(Node& node) { node.DestroyChildren(); }

/// A point of the screen in the space of `node`; its origin if the node is seen edge-on.
Vec2 Local(const Node& node, Vec2 screen_point, const Camera& camera);
Vec2 Local(const Node& node, Vec2 screen_point);

/// The scale at which an outline of that form and diameter covers all that is visible.
float GetScaleToBackground(const Camera& camera, float object_diameter, Card::Form form);

/// Colours every text below `node`, hidden or not, and whatever is drawn on a node with "Checkbox"
/// in its name.
void tintChildrenText(const Node& node, Color color);

}  // namespace NodeHelpers

/// For layouts that follow the window: `if (watcher_.Changed()) Layout();`.
class VisibleSizeWatcher {
 public:
  /// Whether the visible size differs from that at the last call. True the first time.
  bool Changed();

 private:
  std::optional<Vec2> seen_;
};

}  // namespace quorin
