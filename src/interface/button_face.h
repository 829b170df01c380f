#pragma once

#include <string_view>

#include "engine/node.h"
#include "interface/shape_name.h"
#include "model/color_scheme.h"

namespace quorin {

/// The picture of a round button in one of its states.
struct ButtonFace {
  /// On the nodes of the shapes that are carved out, and so have the background colour.
  static constexpr std::string_view kCarvedTag = "bg";

  /// Where the shapes are added.
  Node& node;
  float diameter;
  int order;
  const ColorScheme& scheme;
  bool pressed;
  /// Of the disc from which an icon is carved.
  Color disc_color;

  void Draw(ShapeName shape) const;
};

}  // namespace quorin
