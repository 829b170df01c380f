#pragma once

#include "base/list_extensions.h"
#include "geometry/path_transforms.h"
#include "model/card_form.h"

namespace quorin {

/// Of the solid line around the board.
inline constexpr float kFrameThickness = 0.05f;

/// Empty if the outline has no contour.
inline Contour FirstContour(const PathSet& outline) {
  return Pathes::ToVector2(ListExtensions::first(outline));
}

/// The line around a board of that form, or around a miniature of one.
inline Contour FrameOf(Card::Form form, float diameter) {
  return FirstContour(CardFormExtension::Path(form, diameter));
}

}  // namespace quorin
