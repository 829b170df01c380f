#pragma once

#include "interface/gesture.h"
#include "interface/press_forwarder.h"

namespace quorin {

class ChapterNode;

/// Lets a chapter page that stands alone, without a pager, be dragged and its cells be pressed.
/// It covers its node's rectangle.
class ChapterNodeScroll : public Component, public PointerHandler {
 public:
  ChapterNodeScroll(Node& node, ChapterNode& page);

 private:
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override { press_.Up(pointer); }
  void OnDragBegin(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnDragEnd(const PointerEvent& pointer) override;

  ChapterNode& page_;
  HVMovingState gesture_;
  PressForwarder press_;
};

}  // namespace quorin
