/*
 * Fits the camera, a node's size or its anchors to the visible area or a wanted ratio.
 */
#include "interface/resizers.h"

#include <algorithm>

#include "engine/camera.h"

namespace quorin {

void CameraResizer::Fit() {
  // A 2:1 area in a window of aspect 1.6 gives 1.25, so the view grows by a quarter; a wider
  // window keeps the target size.
  const float too_narrow_by = width / height / camera().aspect();
  camera().set_orthographic_size(targetOrthographic * std::max(too_narrow_by, 1.0f));
}

void ScreenResizer::Fit() { node().set_size(camera().VisibleSize()); }

void AnchorResizer::OnCreate() {
  if (!AppliesHere(platform)) set_enabled(false);
}

void AnchorResizer::ReLayout() {
  const Vec2 box = anchorMax - anchorMin;
  // A ratio of 2:1 turns a width of 0.4 into a height of 0.2; a zero `ratio.x` keeps the box's
  // height and avoids the division.
  const float height = ratio.x == 0 ? box.y : ratio.y * box.x / ratio.x;
  const float middle = (anchorMin.y + anchorMax.y) / 2;
  node().anchors = Anchors{{anchorMin.x, middle - height / 2}, {anchorMax.x, middle + height / 2}};
}

}  // namespace quorin
