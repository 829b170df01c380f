#include "drawing/triangulators.h"

namespace quorin {

void PolygonesStore::GenerateMesh(Mesh& mesh, const Contour& points) const {
  TessMeshGen::GenPolygonMesh(
      mesh, pathes_ ? TriangulatedShape2D(*pathes_) : TriangulatedShape2D(points));
}

void TrianglesStore::GenerateMesh(Mesh& mesh, const Contour&) const {
  mesh.Clear();
  for (const Path2D& triangle : triangles_) {
    if (triangle.size() < 3) continue;
    for (int corner = 0; corner < 3; ++corner) {
      mesh.indices.push_back(mesh.vertices.size());
      mesh.vertices.emplace_back(triangle[corner].x, triangle[corner].y, 0);
    }
  }
}

void TessMeshGen::GenPolygonMesh(Mesh& mesh, const TriangulatedShape2D& triangulatedShape) {
  mesh.vertices = triangulatedShape.Vertices();
  mesh.indices.assign(triangulatedShape.Triangles().begin(), triangulatedShape.Triangles().end());
}

}  // namespace quorin
