#pragma once

#include "engine/node.h"

namespace quorin {

/// A page of a pager. It is told how far from the centre it is, and places itself.
class PresentationNodeBase : public Component {
 public:
  using Component::Component;

  /// In pages: 1 is one page to the left, -1 one to the right.
  float presentation() const { return presentation_; }
  void set_presentation(float presentation);

  /// Unless overridden, a page is as wide as the screen.
  virtual void Layout();

  /// Whether a press at this point of the screen may reach the page's buttons.
  virtual bool ShowsButtonsAt([[maybe_unused]] Vec2 screen) const { return true; }

 private:
  float presentation_ = 0;
};

/// A page whose content also scrolls up and down.
class IMovablePresentationNode {
 public:
  virtual Vec2 scrollPosition() const = 0;
  virtual void set_scrollPosition(Vec2 position) = 0;
  /// Scrolls to `offset`, with growing resistance beyond the content's ends.
  virtual void RubberBandedScrollPosition(float offset) = 0;
  /// The wheel has turned. Nothing springs back from that.
  virtual void ScrollBy(float distance) {
    RubberBandedScrollPosition(scrollPosition().y + distance);
  }
  /// The finger has let go at this velocity.
  virtual void CompleteGesture(Vec2 velocity) = 0;
  virtual void StopDeceleration() = 0;

 protected:
  ~IMovablePresentationNode() = default;
};

}  // namespace quorin
