#pragma once

#include <vector>

#include "geometry/path.h"
#include "model/centroid_matrix.h"

namespace quorin {

/// A developer's view of an imprint on `grid`: each cell's count, cut out of the cell where it is
/// odd, and last the number of odd cells, left of the board.
std::vector<PathSet> getPolygons(const CentroidMatrix& grid,
                                 const CentroidMatrix::Imprint& imprint);

}  // namespace quorin
