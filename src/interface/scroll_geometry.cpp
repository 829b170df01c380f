/*
 * Measures distances to segments, finds crossings and limits values to ranges, for the scrolling
 * code. The crossing of a rectangle is found by testing its edges one by one against the segment,
 * and the limits of a point by treating each axis on its own. The functions are pure and keep no
 * state.
 */
#include "interface/scroll_geometry.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace quorin {
namespace VectorDistance {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

float DistanceToSegment(Vec2 point, Segment segment) {
  const Vec2 way = segment.b - segment.a;
  const float squared_length = glm::dot(way, way);
  // The place of the nearest point along the line, 0 at a and 1 at b. For the point (5, 4) and a
  // segment from (0, 0) to (2, 0) it is 2.5, which is clamped to 1, so the distance is 5, measured
  // from b. A segment without length counts as the point a.
  const float u = squared_length > 0 ? glm::dot(point - segment.a, way) / squared_length : 0;
  return glm::distance(point, segment.a + std::clamp(u, 0.0f, 1.0f) * way);
}

std::optional<Vec2> getIntersection(Segment first, Segment second) {
  const Vec2 r = first.b - first.a;
  const Vec2 s = second.b - second.a;
  const float d = Cross(r, s);
  // Also true of a segment without length, and of two that overlap on one line.
  if (d == 0) return std::nullopt;
  const float t = Cross(second.a - first.a, s) / d;
  const float u = Cross(second.a - first.a, r) / d;
  if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
  return first.a + t * r;
}

std::optional<Vec2> GetIntersection(ScrollRect rect, Segment segment) {
  const Vec2 min = rect.min, max = rect.max();
  const Segment edges[] = {
      {min, {min.x, max.y}}, {min, {max.x, min.y}}, {{min.x, max.y}, max}, {{max.x, min.y}, max}};
  // If the segment crosses two edges, this order decides and not the nearness to segment.a.
  for (const Segment& edge : edges) {
    if (const auto crossing = getIntersection(edge, segment)) return crossing;
  }
  return std::nullopt;
}

}  // namespace VectorDistance

namespace ClampsExtensions {

float LowerBound(Vec2 limits) { return std::min(limits.x, limits.y); }
float UpperBound(Vec2 limits) { return std::max(limits.x, limits.y); }

float Clamped(float x, float min) { return std::max(x, min); }

float Clamped(float x, Vec2 limits) {
  // std::clamp needs its bounds in ascending order.
  return std::clamp(x, LowerBound(limits), UpperBound(limits));
}

Vec2 Clamped(Vec2 point, ScrollRect rect) {
  return {Clamped(point.x, {rect.min.x, rect.max().x}),
          Clamped(point.y, {rect.min.y, rect.max().y})};
}

// Exact comparison works here, since clamping returns a coordinate within the limits unchanged.
bool contentOffsetInBounds(Vec2 offset, ScrollRect rect) { return Clamped(offset, rect) == offset; }

}  // namespace ClampsExtensions
}  // namespace quorin
