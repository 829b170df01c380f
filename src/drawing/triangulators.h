#pragma once

#include <optional>

#include "engine/mesh.h"
#include "geometry/path.h"
#include "geometry/tessellation.h"

namespace quorin {

class IPolygonMeshTriangulator {
 public:
  virtual ~IPolygonMeshTriangulator() = default;

  /// Replaces `mesh` with that of a polygon whose points are `points`.
  virtual void GenerateMesh(Mesh& mesh, const Contour& points) const = 0;
};

/// Tessellates its contours under the even-odd rule or, without any, the polygon's own points.
class PolygonesStore : public IPolygonMeshTriangulator {
 public:
  explicit PolygonesStore(std::optional<Contours> pathes = std::nullopt)
      : pathes_(std::move(pathes)) {}

  void GenerateMesh(Mesh& mesh, const Contour& points) const override;

 private:
  std::optional<Contours> pathes_;
};

/// Ready triangles: the first three points of each contour.
class TrianglesStore : public IPolygonMeshTriangulator {
 public:
  explicit TrianglesStore(PathSet triangles) : triangles_(std::move(triangles)) {}

  void GenerateMesh(Mesh& mesh, const Contour& points) const override;

 private:
  PathSet triangles_;
};

namespace TessMeshGen {

/// Replaces `mesh` with the triangles of a tessellation, each with three vertices of its own.
void GenPolygonMesh(Mesh& mesh, const TriangulatedShape2D& triangulatedShape);

}  // namespace TessMeshGen
}  // namespace quorin
