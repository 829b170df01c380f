/*
 * Counts the triangles of a mesh over a point, so overlapping ones add up.
 */
#pragma once

#include "engine/mesh.h"

namespace quorin {

/// How many of the mesh's triangles have `point` strictly inside.
inline int Coverage(const Mesh& mesh, Vec2 point) {
  const auto side = [&](std::size_t from, std::size_t to) {
    const Vec2 a = Vec2(mesh.vertices[mesh.indices[from]]) - point;
    const Vec2 b = Vec2(mesh.vertices[mesh.indices[to]]) - point;
    return a.x * b.y - a.y * b.x;
  };
  int count = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const float ab = side(i, i + 1), bc = side(i + 1, i + 2), ca = side(i + 2, i);
    // Three equal signs mean inside, whichever way the triangle winds. A zero, from an edge or a
    // flat triangle, does not count.
    count += (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
  }
  return count;
}

}  // namespace quorin
