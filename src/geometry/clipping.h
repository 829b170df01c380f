#pragma once

#include "geometry/path.h"

/// Boolean operations on outlines under the even-odd rule. Coordinates are rounded to `precision`
/// decimals. No input fails: degenerate contours enclose nothing, and points too far out to be
/// represented are pulled in.
namespace quorin::Clipping {

/// The two precisions in use: for icons and hit tests, and for boards.
inline constexpr int kCoarse = 2;
inline constexpr int kFine = 8;

/// In a result the outer contours run counter-clockwise and the holes clockwise, except that edges
/// which almost coincide can turn one round. Read under the even-odd rule it is right even then.
PathSet Xor(const PathSet& subject, const PathSet& clip, int precision);
PathSet Union(const PathSet& subject, const PathSet& clip, int precision);
PathSet Intersect(const PathSet& subject, const PathSet& clip, int precision);
PathSet Difference(const PathSet& subject, const PathSet& clip, int precision);

/// Signed: positive for a counter-clockwise contour.
double Area(const Path2D& contour);

/// The area that the outline covers. Its contours may touch and run either way, but not cross.
double Area(const PathSet& outline);

/// Whether the point lies strictly inside; one on the contour does not.
bool Contains(const Path2D& contour, Point2D point, int precision);

}  // namespace quorin::Clipping
