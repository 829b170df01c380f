/*
 * Places a page by its presentation: in a view 10 wide, 1 puts it at x = -10 and 0 in the centre.
 */
#include "interface/presentation_node.h"

#include "engine/camera.h"

namespace quorin {

void PresentationNodeBase::set_presentation(float presentation) {
  presentation_ = presentation;
  Layout();
}

void PresentationNodeBase::Layout() {
  node().position = {-camera().VisibleSize().x * presentation_, 0, 0};
}

}  // namespace quorin
