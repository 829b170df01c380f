#pragma once

#include "geometry/path.h"

/// The eye that stands for the colour-vision modes. It is stroked, not filled; angles are radians.
namespace quorin::Pathes {

/// A lens of two arcs, each spanning `arcAngle`, whose corners lie `width` apart.
PathSet EyePath(float width, float arcAngle, Point2D center, float rotation);

/// Three lashes on each lid of that lens, as two-point paths.
PathSet Eyelashes(float width, float arcAngle, Point2D center, float rotation);

/// The whole eye: lids, iris, lashes.
PathSet EyeShtamp(float width, Point2D center, float rotation);

}  // namespace quorin::Pathes
