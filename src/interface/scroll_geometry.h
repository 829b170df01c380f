#pragma once

#include <optional>

#include "geometry/vector.h"

namespace quorin {

/// The range of a scroll position, or a window onto scrolling content.
struct ScrollRect {
  Vec2 min{0};
  Vec2 size{0};

  Vec2 max() const { return min + size; }
};

namespace VectorDistance {

struct Segment {
  Vec2 a;
  Vec2 b;
};

float DistanceToSegment(Vec2 point, Segment segment);
/// Ends count; parallel segments never cross.
std::optional<Vec2> getIntersection(Segment first, Segment second);
/// Tries the edges at the least x, the least y, the greatest y and the greatest x, in that order.
std::optional<Vec2> GetIntersection(ScrollRect rect, Segment segment);

}  // namespace VectorDistance

namespace ClampsExtensions {

float LowerBound(Vec2 limits);
float UpperBound(Vec2 limits);

float Clamped(float x, float min);
/// The two `limits` may come in either order.
float Clamped(float x, Vec2 limits);
Vec2 Clamped(Vec2 point, ScrollRect rect);

/// The edges count as inside.
bool contentOffsetInBounds(Vec2 offset, ScrollRect rect);

}  // namespace ClampsExtensions
}  // namespace quorin
