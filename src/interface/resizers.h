#pragma once

#include "engine/node.h"
#include "interface/mobile.h"

namespace quorin {

/// Zooms the main camera out on narrow screens, so that a `width` by `height` box always fits.
class CameraResizer : public Component {
 public:
  explicit CameraResizer(Node& node) : Component(node) { Fit(); }

  float width = 16;
  float height = 9;
  /// Half the box's height in world units.
  float targetOrthographic = 5;

 private:
  void OnCreate() override { Fit(); }
  void OnFrame(float) override { Fit(); }

  void Fit();
};

/// Keeps its node's rectangle as large as the visible area.
class ScreenResizer : public Component {
 public:
  explicit ScreenResizer(Node& node) : Component(node) { Fit(); }

 private:
  void OnFrame(float) override { Fit(); }

  void Fit();
};

/// Anchors its node across the given box, with the height that `ratio` gives to that width.
class AnchorResizer : public Component {
 public:
  using Platform = Devices;
  using Component::Component;

  Platform platform = Platform::all;
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 ratio{16, 9};

  void ReLayout();

 private:
  void OnCreate() override;
  void OnEnable() override { ReLayout(); }
  void OnFirstFrame() override { ReLayout(); }
};

}  // namespace quorin
