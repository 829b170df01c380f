/*
 * Turns pointer events on a rectangle into presses on the page's cells or vertical scrolling of
 * the page. A press is forwarded at once and withdrawn as soon as a drag begins.
 */
#include "scenes/menus/chapter_node_scroll.h"

#include "engine/collider.h"
#include "interface/node_helpers.h"
#include "scenes/menus/chapter_node.h"

namespace quorin {

ChapterNodeScroll::ChapterNodeScroll(Node& node, ChapterNode& page) : Component(node), page_(page) {
  node.Require<BoxCollider>();
}

void ChapterNodeScroll::OnPointerDown(const PointerEvent& pointer) {
  if (!page_.ShowsButtonsAt(pointer.position)) return;
  press_.Down(PressForwarder::Candidates(node(), &node()), pointer);
}

void ChapterNodeScroll::OnDragBegin(const PointerEvent& pointer) {
  press_.Cancel();
  // Ends the glide of an earlier throw, which would otherwise go on moving the page against the
  // finger.
  page_.StopDeceleration();
  // Points are taken in this node's own space, here as in the later drag events, so that their
  // differences are comparable.
  gesture_ = HVMovingState(NodeHelpers::Local(node(), pointer.position));
  gesture_.TurnVertical(page_);
}

void ChapterNodeScroll::OnDrag(const PointerEvent& pointer) {
  gesture_.SetCurrent(NodeHelpers::Local(node(), pointer.position));
  gesture_.Drag(page_);
}

void ChapterNodeScroll::OnDragEnd(const PointerEvent& pointer) {
  gesture_.SetCurrent(NodeHelpers::Local(node(), pointer.position));
  gesture_.Release(page_);
}

}  // namespace quorin
