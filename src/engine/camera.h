#pragma once

#include <optional>

#include "base/color.h"
#include "engine/node.h"

namespace quorin {

/// A size on the screen, in real pixels.
struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

/// The view of a scene, centred on its node. The node's rectangle is kept at the visible size, so
/// its children can anchor themselves to the screen. Screen points are pixels from the top left.
class Camera : public Component {
 public:
  Camera(Node& node, PixelSize pixel_size);

  Color background = kBlack;
  /// When set, the camera sees in perspective along its node's z axis, this many degrees high.
  std::optional<float> field_of_view;

  /// Half the visible height, in world units.
  float orthographic_size() const { return orthographic_size_; }
  void set_orthographic_size(float size);

  PixelSize pixel_size() const { return pixel_size_; }
  void set_pixel_size(PixelSize size);

  float aspect() const { return static_cast<float>(pixel_size_.width) / pixel_size_.height; }
  Vec2 VisibleSize() const { return {2 * orthographic_size_ * aspect(), 2 * orthographic_size_}; }
  float PixelsPerUnit() const { return pixel_size_.height / (2 * orthographic_size_); }

  /// From the world to the screen; x and y are still to be divided by w.
  Mat4 WorldToScreenMatrix() const;
  Vec2 WorldToScreen(Vec3 world) const;
  /// The point of `node`'s plane that is seen at `screen`. None when the plane is edge-on.
  std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screen) const;

 private:
  float orthographic_size_ = 5;
  PixelSize pixel_size_;
};

}  // namespace quorin
