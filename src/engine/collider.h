#pragma once

#include "engine/node.h"

namespace quorin {

/// How far in front a collider lies, from the back. Among equals the later in the tree is foremost.
enum class Depth {
  /// Behind the background: for what gets its presses handed on by a pager.
  kCovered,
  kBackground,
  /// The board, the tray, the preview, a pager.
  kSurface,
  kButton,
  /// The backdrop of something that shuts the rest of the screen out.
  kOverlay,
  kOverlayButton,
};

/// The area of a node that takes pointer events for all its `PointerHandler`s.
class Collider : public Component {
 public:
  Collider(Node& node, Depth depth) : Component(node), depth(depth) {}

  Depth depth;

  /// Whether the area is seen at this point of the screen.
  bool Hits(Vec2 screen) const;

 private:
  virtual bool Contains(Vec2 local) const = 0;
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(Node& node, float radius = 0.5f, Depth depth = Depth::kButton)
      : Collider(node, depth), radius(radius) {}

  float radius;

 private:
  bool Contains(Vec2 local) const override;
};

/// Covers its node's rectangle.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Node& node, Depth depth = Depth::kSurface) : Collider(node, depth) {}

 private:
  bool Contains(Vec2 local) const override;
};

/// On the camera's node. While it is disabled no press, hover or wheel turn reaches the scene.
class Raycaster : public Component {
 public:
  using Component::Component;

  /// The node of the foremost active collider at this point of the screen.
  Node* NodeAt(Vec2 screen) const;
};

}  // namespace quorin
