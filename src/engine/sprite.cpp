/*
 * Draws an image as a quad centred on its node's origin, or nothing without an image.
 */
#include "engine/sprite.h"

#include "engine/draw_list.h"

namespace quorin {

void Sprite::Draw(DrawList& list, const Mat4& to_screen) {
  if (!image) return;
  // 200 pixels at 100 per unit give a half of 1, so the corners lie at -1 and 1.
  const Vec2 half = Vec2(image->width, image->height) / (2 * pixels_per_unit);
  const auto corner = [&](float x, float y) {
    const glm::vec4 projected = to_screen * glm::vec4(half * Vec2(x, y), 0, 1);
    return Vec2(projected) / projected.w;
  };
  list.Add(image, {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)}, color);
}

}  // namespace quorin
