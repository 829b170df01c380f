#pragma once

#include "engine/draw_list.h"
#include "engine/drawable.h"

namespace quorin {

/// Lays its colour over the whole screen, wherever its node is. Over plain shapes it costs next to
/// nothing, unlike a fill of that size.
class Veil : public Drawable {
 public:
  using Drawable::Drawable;

  void Draw(DrawList& list, const Mat4&) override { list.AddVeil(color); }
};

}  // namespace quorin
