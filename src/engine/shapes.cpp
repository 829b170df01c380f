/*
 * Builds the meshes of lines and polygons on demand: a change marks the shape stale, and the next
 * `mesh()`, which `Draw` also calls, rebuilds it.
 */
#include "engine/shapes.h"

#include <utility>

#include "engine/draw_list.h"

namespace quorin {

const Mesh& VectorShape::mesh() {
  // Reading the flag also clears it, so several changes between two draws cost one rebuild.
  if (std::exchange(stale_, false)) BuildMesh(mesh_);
  return mesh_;
}

void VectorShape::Draw(DrawList& list, const Mat4& to_screen) {
  list.Add(mesh(), to_screen, color);
}

void Polyline::BuildMesh(Mesh& mesh) const {
  mesh.Clear();
  AppendPolyline(mesh, points_, thickness_, closed_, joins_);
}

void FilledPolygon::set_points(Contour points) {
  points_ = std::move(points);
  Invalidate();
}

void FilledPolygon::BuildMesh(Mesh& mesh) const {
  mesh.Clear();
  AppendConvexPolygon(mesh, points_);
}

// Each end is compared by itself; if both are equal to the old ones, the mesh is kept.
void Line::SetEnds(Vec3 start, Vec3 end) {
  Change(start_, start);
  Change(end_, end);
}

void Line::BuildMesh(Mesh& mesh) const {
  mesh.Clear();
  if (dashes_) {
    AppendDashedLine(mesh, start_, end_, thickness_, *dashes_);
  } else {
    AppendLine(mesh, start_, end_, thickness_);
  }
}

}  // namespace quorin
