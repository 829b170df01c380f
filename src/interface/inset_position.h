#pragma once

#include "interface/mobile.h"
#include "interface/node_helpers.h"

namespace quorin {

/// Pins its node to a place of the visible area, taking its parent to be at the centre of it.
class InsetPosition : public Component {
 public:
  using Platform = Devices;

  explicit InsetPosition(Node& node, Vec2 anchor = {-0.5f, 0.5f}, Vec2 space = {1, -1})
      : Component(node), anchor(anchor), space(space) {}

  Platform platform = Platform::all;
  /// In fractions of the visible size, from its centre.
  Vec2 anchor;
  /// From there on, in sizes of the node.
  Vec2 space;

  /// That of the node's circle collider, else of its rectangle.
  Vec2 GetSize() const;
  void Layout();
  void ReLayout();

 private:
  void OnCreate() override;
  void OnEnable() override { ReLayout(); }
  void OnFirstFrame() override { ReLayout(); }
  void OnFrame(float) override;

  VisibleSizeWatcher screen_;
};

/// Keeps a text on the canvas beside a pinned element.
class TextInsetPosition : public Component {
 public:
  explicit TextInsetPosition(Node& node, InsetPosition* element = nullptr)
      : Component(node), insetPosition(element) {}

  Handle<InsetPosition> insetPosition;
  /// From the element's centre to where the text starts, in sizes of the element.
  Vec2 space{0.75f, 0};
  /// In heights of the element.
  float lineHeight = 0.8f;
  /// In widths of the canvas.
  float lineWidth = 0.3f;

 private:
  void OnLateFrame() override;
};

}  // namespace quorin
