#pragma once

#include <optional>
#include <vector>

#include "engine/collider.h"
#include "engine/pointer.h"

namespace quorin {

enum class Key { kBack, kG, kR };

/// Gathers what the platform reports and hands it to the scene once a frame. There is one pointer:
/// a second press while the first lasts is ignored, and so is its release.
class Input {
 public:
  static constexpr int kDefaultDragThreshold = 10;

  /// How far a press moves before it is a drag, in pixels of an ordinary display. Every scene
  /// starts with the default.
  int drag_threshold = kDefaultDragThreshold;
  /// Real pixels to one such pixel.
  float pixel_density = 1;

  /// Whether the key went down in this frame.
  bool WentDown(Key key) const;

  // For the platform. Positions are pixels from the top left.

  void Press(Vec2 position, PointerButton button);
  void Release(Vec2 position, PointerButton button);
  void MoveMouse(Vec2 position);
  void MoveTouch(Vec2 position);
  void MouseLeft();
  void Scroll(Vec2 position, Vec2 delta);
  void KeyDown(Key key) { pending_keys_.push_back(key); }

  // For the engine.

  void Deliver(const Raycaster& raycaster);

 private:
  enum class Kind { kPress, kRelease, kMove, kLeave, kScroll };

  struct Report {
    Kind kind;
    PointerEvent event;
  };

  struct Hold {
    Handle<Node> target;
    PointerButton button;
    Vec2 origin;
    Vec2 position;
    bool moved = false;
    bool dragging = false;
  };

  void Apply(const Report& report, const Raycaster& raycaster);
  void DeliverDrag();
  void DeliverHover(const Raycaster& raycaster);

  std::vector<Report> reports_;
  std::vector<Key> pending_keys_;
  std::vector<Key> keys_;
  std::optional<Hold> hold_;
  std::optional<Vec2> cursor_;
  Handle<Node> hovered_;
};

}  // namespace quorin
