#pragma once

#include <vector>

#include "geometry/vector.h"

namespace quorin {

/// Triangles that cover exactly the points which an odd number of the contours enclose, whichever
/// way each contour runs. A contour with fewer than three points, or with one that is not finite,
/// encloses nothing.
class TriangulatedShape2D {
 public:
  explicit TriangulatedShape2D(const Contour& pointList);
  explicit TriangulatedShape2D(const Contours& pointLists);
  explicit TriangulatedShape2D(const std::vector<Vec3>& pointList);
  explicit TriangulatedShape2D(const std::vector<std::vector<Vec3>>& pointLists);

  /// Three indices into `Vertices` for each triangle.
  const std::vector<int>& Triangles() const { return triangles_; }
  const std::vector<Vec3>& Vertices() const { return vertices_; }
  int TriangleCount() const { return static_cast<int>(triangles_.size() / 3); }
  int VertexCount() const { return static_cast<int>(vertices_.size()); }

 private:
  void tesselate(const std::vector<std::vector<Vec3>>& contours);

  std::vector<int> triangles_;
  std::vector<Vec3> vertices_;
};

}  // namespace quorin
