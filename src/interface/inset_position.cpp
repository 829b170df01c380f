/*
 * Pins nodes to the visible area, anew when its size changes, and recomputes the anchors of
 * accompanying texts every late frame.
 */
#include "interface/inset_position.h"

#include "engine/collider.h"

namespace quorin {

Vec2 InsetPosition::GetSize() const {
  const auto* const circle = node().Get<CircleCollider>();
  return circle ? Vec2(2 * circle->radius) : node().size();
}

void InsetPosition::Layout() {
  // With the default anchor and space, a node of size 1 in a 10 by 6 view lands at (-4, 2).
  node().position = Vec3(camera().VisibleSize() * anchor + GetSize() * space, 0);
}

void InsetPosition::ReLayout() {
  // The emptied watcher reports a change at its next check, so another layout follows.
  screen_ = {};
  Layout();
}

void InsetPosition::OnCreate() {
  if (!AppliesHere(platform)) set_enabled(false);
}

void InsetPosition::OnFrame(float) {
  if (screen_.Changed()) Layout();
}

void TextInsetPosition::OnLateFrame() {
  if (!insetPosition) return;
  const Vec2 visible = camera().VisibleSize();
  const Vec2 from_center(insetPosition->node().world_position() - camera().node().world_position());
  const Vec2 element = insetPosition->GetSize() / visible;
  // Adding 0.5 moves the origin from the view's centre to its lower left corner.
  const Vec2 start = from_center / visible + 0.5f + element * space;
  const float half_height = element.y * lineHeight / 2;
  node().anchors = Anchors{start - Vec2(0, half_height), start + Vec2(lineWidth, half_height)};
}

}  // namespace quorin
