#pragma once

#include "geometry/path.h"

namespace quorin::Pathes {

/// The digits of `n` between two small diamonds, sized to fit a button `d` across.
PathSet NumberPath(int n, float d);

}  // namespace quorin::Pathes
