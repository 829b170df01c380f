#pragma once

#include <vector>

#include "engine/draw_list.h"
#include "engine/drawable.h"
#include "engine/scene.h"

namespace quorin {

/// Turns a scene into a draw list, keeping its buffers from frame to frame.
class SceneDrawer {
 public:
  /// Valid until the next call.
  const DrawList& Draw(const Scene& scene);

 private:
  struct Item {
    Drawable* drawable;
    Mat4 to_screen;
  };

  void Collect(const Node& node, const Mat4& parent_to_screen);

  std::vector<Item> items_;
  std::vector<const Item*> back_to_front_;
  DrawList list_;
};

}  // namespace quorin
