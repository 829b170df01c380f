#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector.h"

namespace quorin {

/// Triangles of one colour.
struct Mesh {
  std::vector<Vec3> vertices;
  /// Three to a triangle.
  std::vector<std::uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

}  // namespace quorin
