#pragma once

#include "interface/presentation_node.h"

namespace quorin {

/// No drag, a drag whose direction is still open, or the direction that it took.
enum class HVState { Enable, Begin, Horizontal, Vertical };

/// A drag: where it began and its last two samples, in the space of the node that is dragged.
class HVMovingState {
 public:
  /// No drag.
  HVMovingState() = default;
  /// A drag that begins here and now.
  explicit HVMovingState(Vec2 start_location);

  HVState type() const { return type_; }
  /// The scroll position when the direction was decided.
  float startScrollPosition() const { return start_scroll_position_; }

  void SetCurrent(Vec2 point);
  void TurnHorizontal(float scroll_position);
  void TurnVertical(const IMovablePresentationNode& page);

  /// From the finger back to where it began.
  Vec2 translation() const { return start_location_ - current_.position; }
  Vec2 deltaMovement() const { return current_.position - previous_.position; }
  float deltaTime() const { return static_cast<float>(current_.time - previous_.time); }
  Vec2 velocity() const;

  /// The two steps of a vertical drag: the page follows the finger, and is let go.
  void Drag(IMovablePresentationNode& page) const;
  void Release(IMovablePresentationNode& page) const;

 private:
  struct Sample {
    Vec2 position{0};
    double time = 0;
  };

  HVState type_ = HVState::Enable;
  Vec2 start_location_{0};
  Sample previous_;
  Sample current_;
  float start_scroll_position_ = 0;
};

}  // namespace quorin
