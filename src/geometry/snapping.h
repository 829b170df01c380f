#pragma once

#include "geometry/lattice.h"
#include "geometry/path.h"

namespace quorin::Pathes {

/// The lattice point, or the origin, that lies less than one unit from `point`. A point with none
/// so near stays where it is and is logged; an empty lattice leaves every point alone.
Point2D Closest(const Lattice& matrix, Point2D point);

/// Pulls every point onto the lattice, so that the edges of turned pieces coincide exactly.
Path2D ToClose(const Path2D& path, const Lattice& matrix);
PathSet ToClose(const PathSet& path, const Lattice& matrix);

}  // namespace quorin::Pathes
