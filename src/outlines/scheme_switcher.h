#pragma once

#include "model/color_scheme.h"
#include "model/map.h"

namespace quorin::Pathes {

/// A sample of a scheme: the two halves of a hexagon in its two main colours, then the whole
/// hexagon in their blend, as a rim. A little smaller while `highlighted`.
Map monoSchemeMap(float d, const ColorScheme& scheme, bool highlighted);

}  // namespace quorin::Pathes
