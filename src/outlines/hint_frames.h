#pragma once

#include "geometry/path.h"
#include "geometry/vector.h"

/// The frames of hint boxes: open lines, to be stroked and never closed or filled. `arrow.x` is the
/// width of an arrow's base and `alpha` the slope of its flanks in degrees.
namespace quorin::Pathes {

/// A notched top edge, and a bottom edge whose arrow points down.
PathSet ArrowedBox(Vec2 size, Vec2 arrow, float alpha);

/// A top and a bottom edge, each with an outward peak, as eight separate segments.
PathSet TitleBox(Vec2 size, Vec2 arrow, float alpha);

/// The top left corner alone, chamfered, with an arrow that points out of it.
PathSet ArrowedCornerBox(Vec2 size, Vec2 arrow, float alpha);

}  // namespace quorin::Pathes
