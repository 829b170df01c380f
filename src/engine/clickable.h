#pragma once

#include <functional>

#include "engine/collider.h"
#include "engine/pointer.h"

namespace quorin {

/// Makes its node's rectangle a plain button: a press that is also released inside it is a click.
class Clickable : public Component, public PointerHandler {
 public:
  Clickable(Node& node, std::function<void()> on_click, Depth depth = Depth::kButton)
      : Component(node), collider_(node.Add<BoxCollider>(depth)), on_click_(std::move(on_click)) {}

  void OnPointerUp(const PointerEvent& event) override {
    if (collider_.Hits(event.position)) on_click_();
  }

 private:
  const BoxCollider& collider_;
  std::function<void()> on_click_;
};

}  // namespace quorin
