#pragma once

#include "engine/node.h"
#include "engine/pointer.h"
#include "interface/event.h"

namespace quorin {

/// Turns the pointer on its node's collider into a button's five events. Every down is followed by
/// an up and every enter by an exit, also when the button is hidden or disabled in between.
class ButtonEvent : public Component, public PointerHandler {
 public:
  using Component::Component;

  Event<> downAction;
  Event<> upAction;
  /// Follows `upAction` when the release lies within the touch radius.
  Event<> tapAction;
  Event<> enterAction;
  Event<> exitAction;

  /// Added to the touch radius.
  float fatFinger = 0.065f;

  float TouchRadius() const;
  bool Contains(const PointerEvent& pointer) const;

  /// Ends a press without a tap.
  void CancelPress();

  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  void OnPointerEnter(const PointerEvent& pointer) override;
  void OnPointerExit(const PointerEvent& pointer) override;

 private:
  void OnDisable() override;

  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace quorin
