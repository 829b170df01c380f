#include "drawing/polygon_gm.h"

namespace quorin {

void PolygonGM::SetOutline(Contours contours) {
  set_points(contours.empty() ? Contour() : contours.front());
  triangulator = std::make_unique<PolygonesStore>(std::move(contours));
}

void PolygonGM::BuildMesh(Mesh& mesh) const {
  if (triangulator) triangulator->GenerateMesh(mesh, points());
}

}  // namespace quorin
