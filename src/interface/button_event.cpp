/*
 * Reports presses and hovering, with `pressed_` and `hovered_` remembering which closing event is
 * still owed. Both are cleared before the listeners of that event run, so a press ended by
 * `CancelPress` or `OnDisable` gives neither a second up nor a tap when the pointer is released.
 */
#include "interface/button_event.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/camera.h"
#include "engine/collider.h"

namespace quorin {

float ButtonEvent::TouchRadius() const {
  const Vec2 half = node().size() / 2.0f;
  const auto* const circle = node().Get<CircleCollider>();
  // The largest of the three counts: a node of 1 by 0.6 with a circle of radius 0.4 reaches 0.5 +
  // 0.065 = 0.565.
  return std::max({half.x, half.y, circle ? circle->radius : 0}) + fatFinger;
}

bool ButtonEvent::Contains(const PointerEvent& pointer) const {
  // A pointer without a local position counts as outside.
  const std::optional<Vec2> local = camera().ScreenToLocal(node(), pointer.position);
  return local && glm::length(*local) <= TouchRadius();
}

void ButtonEvent::CancelPress() {
  if (std::exchange(pressed_, false)) upAction.Invoke();
}

void ButtonEvent::OnPointerDown(const PointerEvent&) {
  pressed_ = true;
  downAction.Invoke();
}

void ButtonEvent::OnPointerUp(const PointerEvent& pointer) {
  if (!std::exchange(pressed_, false)) return;
  upAction.Invoke();
  if (Contains(pointer)) tapAction.Invoke();
}

void ButtonEvent::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  enterAction.Invoke();
}

void ButtonEvent::OnPointerExit(const PointerEvent&) {
  if (std::exchange(hovered_, false)) exitAction.Invoke();
}

void ButtonEvent::OnDisable() {
  if (destroyed()) return;
  CancelPress();
  OnPointerExit({});
}

}  // namespace quorin
