#pragma once

#include "engine/node.h"
#include "model/color_scheme.h"

namespace quorin {

/// Five rings that leave `points` one after another, widening as they thin out and fade into the
/// background. They are children of `parent` until they are gone.
void TaDa(Node& parent, const Contour& points, const ColorScheme& scheme);

}  // namespace quorin
