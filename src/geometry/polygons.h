#pragma once

#include "geometry/path.h"

namespace quorin::Pathes {

/// A regular polygon of circumradius `r`, counter-clockwise from a corner at `rotation` degrees.
/// The double form gives the bare contour, the float form an outline that holds it.
Path2D Polygon(int sides, double r, Point2D center, double rotation);
PathSet Polygon(int sides, float r, Point2D center, float rotation);

/// The eight-pointed star of two squares, counter-clockwise from its tip on the x axis.
Path2D octogram(float diameter, Point2D center = {});

/// The editor's outline: three squares a twelfth of a turn apart, cancelling where they overlap.
PathSet editorForm(float d);

}  // namespace quorin::Pathes
