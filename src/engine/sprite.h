#pragma once

#include <memory>

#include "engine/drawable.h"
#include "imaging/image.h"

namespace quorin {

/// Shows an image centred on its node, multiplied by `color`.
class Sprite : public Drawable {
 public:
  using Drawable::Drawable;

  std::shared_ptr<const Image> image;
  float pixels_per_unit = 100;

  void Draw(DrawList& list, const Mat4& to_screen) override;
};

}  // namespace quorin
