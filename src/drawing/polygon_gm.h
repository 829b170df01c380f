#pragma once

#include <memory>

#include "drawing/triangulators.h"
#include "engine/shapes.h"

namespace quorin {

/// A filled shape of any outline, whose mesh comes from a triangulator. Without one it is empty.
class PolygonGM : public FilledPolygon {
 public:
  using FilledPolygon::FilledPolygon;

  /// Takes effect when the points are next set.
  std::unique_ptr<IPolygonMeshTriangulator> triangulator;

  /// Shows these contours under the even-odd rule. They are tessellated when they are first drawn.
  void SetOutline(Contours contours);

 private:
  void BuildMesh(Mesh& mesh) const override;
};

}  // namespace quorin
