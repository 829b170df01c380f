#pragma once

#include "interface/presentation_node.h"
#include "interface/scroll_geometry.h"
#include "interface/sk_action.h"

namespace quorin {

/// A page with a list behind a window: it follows the finger, glides on, and springs back at its
/// ends. A scroll position of 0 shows the top of the list, a larger y the rows further down.
class ScrollingPage : public PresentationNodeBase, public IMovablePresentationNode {
 public:
  /// Adds the action runner and the three nodes below.
  explicit ScrollingPage(Node& node);

  Vec2 scrollPosition() const final { return Vec2(content_.position); }
  void set_scrollPosition(Vec2 position) final;
  void RubberBandedScrollPosition(float offset) final;
  /// However hard the wheel is spun, the list stays close to its ends.
  void ScrollBy(float distance) final;
  void CompleteGesture(Vec2 velocity) final;
  void StopDeceleration() final { skaction_.RemoveAllActions(); }

  /// Only within the window's height: above and below it the list is covered.
  bool ShowsButtonsAt(Vec2 screen) const override;

  void decelerate(Vec2 velocity);
  void Bounce(Vec2 velocity);

  Vec2 viewPortSize() const { return view_port_size_; }
  /// How far the list can scroll; a little even if it fits its window.
  Vec2 concentOffsetSize() const;
  ScrollRect contentOffsetBounds() const { return {{0, 0}, concentOffsetSize()}; }

 protected:
  /// "ViewPort": its origin is the middle of the window's top edge.
  Node& viewPort() const { return view_port_; }
  /// "ListNode", in the viewport: what scrolls. The list's component goes here.
  Node& content() const { return content_; }
  /// "DrawContainer": for the page's own drawings.
  Node& drawContainer() const { return draw_container_; }

  /// Gives the window its size and the height of its top edge on the page; true if that changed
  /// anything. The list then stops, within its new range.
  bool SetWindow(Vec2 size, float top);

 private:
  /// The size of the whole list.
  virtual Vec2 ContentSize() const = 0;
  /// After every change of the scroll position.
  virtual void DidScroll() = 0;

  SKActionBehaviour& skaction_;
  Node& view_port_;
  Node& draw_container_;
  Node& content_;
  Vec2 view_port_size_{3, 3};
};

}  // namespace quorin
