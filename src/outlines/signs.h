#pragma once

#include "geometry/path.h"

/// Signs that are computed from a few numbers. Each is centred on the origin unless it takes a
/// centre.
namespace quorin::Pathes {

/// A tick whose long arm measures `r` and whose stroke is `width` thick.
Path2D Checkmark(float r, float width);
PathSet CheckmarkPath(float diameter);

/// A padlock: a hexagonal body `d` across around `center`, with the shackle above it.
PathSet Lock(float d, Point2D center);
/// The padlock's shackle alone.
PathSet LockArc(double d, Point2D center);

/// A cross with pointed tips, the first at `rotation` degrees.
PathSet aSquareStar(double d, double rotation);

/// A hollow eight-pointed star around a small diamond.
PathSet Settings(float d);

PathSet plus(double diameter);
PathSet minus(double diameter);

/// A portrait card with one large and three small diamond windows.
PathSet playCard(double diameter);

/// A pencil standing on its point: the body, then the cap. `pencilR` (half the thickness) and
/// `pencilPoint` (the length of the point) are fractions of `d` / 2.
PathSet pencil(double pencilR, double pencilPoint, double d);

/// Three circling hexagons that cancel where they overlap. `alpha` runs from 0 to 1 in one turn.
PathSet HexTriades(double diameter, double alpha);

/// A piece of the octagram figure that points to the left.
PathSet OctagramBack(float d);

}  // namespace quorin::Pathes
