#include "drawing/triangulators.h"

namespace quorin {
namespace {

void AddCorner(Mesh& mesh, Vec3 position) {
  mesh.indices.push_back(mesh.vertices.size());
  mesh.vertices.push_back(position);
}

}  // namespace

void PolygonesStore::GenerateMesh(Mesh& mesh, const Contour& points) const {
  TessMeshGen::GenPolygonMesh(
      mesh, pathes_ ? TriangulatedShape2D(*pathes_) : TriangulatedShape2D(points));
}

void TrianglesStore::GenerateMesh(Mesh& mesh, const Contour&) const {
  mesh.Clear();
  for (const Path2D& triangle : triangles_) {
    if (triangle.size() < 3) continue;
    for (int corner = 0; corner < 3; ++corner) {
      AddCorner(mesh, Vec3(triangle[corner].x, triangle[corner].y, 0));
    }
  }
}

void TessMeshGen::GenPolygonMesh(Mesh& mesh, const TriangulatedShape2D& triangulatedShape) {
  mesh.Clear();
  for (const int index : triangulatedShape.Triangles()) {
    AddCorner(mesh, triangulatedShape.Vertices()[index]);
  }
}

}  // namespace quorin
