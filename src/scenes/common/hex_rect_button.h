#pragma once

#include "engine/shapes.h"
#include "geometry/path.h"
#include "interface/button_event.h"

namespace quorin {

/// A bar with pointed ends that sounds when pressed. A press that turns into a drag is no tap: it
/// goes on as a drag of the pager that the bar lies in.
class HexRectButton : public Component, public PointerHandler {
 public:
  HexRectButton(Node& node, int sorting_order);

  ButtonEvent& events() const { return button_event_; }

  Vec2 ButtonSize() const { return node().size(); }
  void set_ButtonSize(Vec2 size);
  /// The height follows.
  void SetButtonWidth(float w);
  PathSet ButtonShape() const;

  static void TapFx();

 private:
  void OnDragBegin(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnDragEnd(const PointerEvent& pointer) override;
  PointerHandler* Pager() const;

  FilledPolygon& shape_;
  ButtonEvent& button_event_;
};

}  // namespace quorin
