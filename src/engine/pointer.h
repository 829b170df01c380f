#pragma once

#include "geometry/vector.h"

namespace quorin {

/// A touch presses like the primary mouse button, but never hovers.
enum class PointerButton { kPrimary, kSecondary, kTouch };

struct PointerEvent {
  /// Pixels from the top left of the screen.
  Vec2 position{0};
  PointerButton button = PointerButton::kPrimary;
  /// How far the wheel has turned, in lines; a positive y is away from the player.
  Vec2 scroll_delta{0};
};

/// For a component on a node with a collider. A press goes to the foremost collider; its drags and
/// its release go to the same node wherever the pointer is by then. Only active components hear
/// anything, so one that can be hidden in mid-press or mid-hover forgets that in `OnDisable`.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The press has moved by the drag threshold. The first `OnDrag` follows at once.
  virtual void OnDragBegin(const PointerEvent&) {}
  /// At most once a frame. Motion in the frame of the release arrives with the release instead.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Follows `OnPointerUp` when the press had become a drag.
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnScroll(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

}  // namespace quorin
