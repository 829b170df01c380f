#pragma once

#include "geometry/path.h"

namespace quorin::Pathes {

/// The outline with fewer points: none that is left out lies further than `tolerance` from it.
PathSet Simplified(const PathSet& outline, double tolerance);

}  // namespace quorin::Pathes
