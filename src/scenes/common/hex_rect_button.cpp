/*
 * Keeps a button's outline in step with its node's size and tells taps from drags. A drag cancels
 * the press and is passed to the scroll node above, looked up anew for each event; without one it
 * ends here.
 */
#include "scenes/common/hex_rect_button.h"

#include "geometry/path_transforms.h"
#include "interface/endless_scroll_node.h"
#include "outlines/primitives.h"
#include "services/sfx.h"

namespace quorin {
namespace {

constexpr float kAspect = 7;

}  // namespace

HexRectButton::HexRectButton(Node& node, int sorting_order)
    : Component(node), shape_(node.Add<FilledPolygon>()), button_event_(node.Add<ButtonEvent>()) {
  node.Add<BoxCollider>(Depth::kButton);
  shape_.sorting_order = sorting_order;
  button_event_.downAction.AddListener(TapFx);
}

void HexRectButton::TapFx() { Sfx::ButtonTap(); }

void HexRectButton::set_ButtonSize(Vec2 size) {
  if (size == ButtonSize()) return;
  // The size has to be set before the points, because `ButtonShape` reads it back from the node.
  node().set_size(size);
  shape_.set_points(Pathes::ToVector2(ButtonShape().front()));
}

// A width of 7 gives a height of 1.
void HexRectButton::SetButtonWidth(float w) { set_ButtonSize({w, w / kAspect}); }

PathSet HexRectButton::ButtonShape() const { return Pathes::HexButton(ButtonSize()); }

void HexRectButton::OnDragBegin(const PointerEvent& pointer) {
  // Comes first, so that letting go after the drag no longer counts as a tap.
  button_event_.CancelPress();
  if (PointerHandler* pager = Pager()) pager->OnDragBegin(pointer);
}

void HexRectButton::OnDrag(const PointerEvent& pointer) {
  if (PointerHandler* pager = Pager()) pager->OnDrag(pointer);
}

void HexRectButton::OnDragEnd(const PointerEvent& pointer) {
  if (PointerHandler* pager = Pager()) pager->OnDragEnd(pointer);
}

PointerHandler* HexRectButton::Pager() const { return node().FindAbove<EndlessScrollNode>(); }

}  // namespace quorin
