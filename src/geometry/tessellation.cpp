#include "geometry/tessellation.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace quorin {
namespace {

using Contours3D = std::vector<std::vector<Vec3>>;

Contours3D Lifted(const Contours& contours) {
  Contours3D lifted(contours.size());
  for (std::size_t i = 0; i < contours.size(); ++i) {
    lifted[i].reserve(contours[i].size());
    for (const Vec2 point : contours[i]) lifted[i].emplace_back(point, 0);
  }
  return lifted;
}

bool IsFinite(Vec3 point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

/// What GLU's callbacks write to. A vertex travels through GLU as its index plus one, because a
/// null handle means "no vertex" there.
struct Output {
  void* AddVertex(Vec3 position) {
    vertices.push_back(position);
    return reinterpret_cast<void*>(vertices.size());
  }

  std::vector<Vec3>& vertices;
  std::vector<int>& triangles;
  bool failed = false;
};

void OnCorner(void* vertex, Output* output) {
  output->triangles.push_back(static_cast<int>(reinterpret_cast<std::uintptr_t>(vertex) - 1));
}

void OnCrossing(const GLdouble at[3], void* [4], const GLfloat[4], void** vertex, Output* output) {
  *vertex = output->AddVertex(Vec3(at[0], at[1], at[2]));
}

void OnError(GLenum, Output* output) { output->failed = true; }

// Asking for edge flags is what makes GLU give plain triangles in place of fans and strips.
void OnEdgeFlag(GLboolean) {}

template <class Function>
void Listen(GLUtesselator* tess, GLenum event, Function* callback) {
  gluTessCallback(tess, event, reinterpret_cast<_GLUfuncptr>(callback));
}

}  // namespace

TriangulatedShape2D::TriangulatedShape2D(const Contour& pointList)
    : TriangulatedShape2D(Contours{pointList}) {}

TriangulatedShape2D::TriangulatedShape2D(const Contours& pointLists)
    : TriangulatedShape2D(Lifted(pointLists)) {}

TriangulatedShape2D::TriangulatedShape2D(const std::vector<Vec3>& pointList)
    : TriangulatedShape2D(Contours3D{pointList}) {}

TriangulatedShape2D::TriangulatedShape2D(const Contours3D& pointLists) { tesselate(pointLists); }

void TriangulatedShape2D::tesselate(const Contours3D& contours) {
  const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
  GLUtesselator* const tess = owner.get();
  if (!tess) return;
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
  Listen(tess, GLU_TESS_VERTEX_DATA, OnCorner);
  Listen(tess, GLU_TESS_COMBINE_DATA, OnCrossing);
  Listen(tess, GLU_TESS_ERROR_DATA, OnError);
  Listen(tess, GLU_TESS_EDGE_FLAG, OnEdgeFlag);

  Output output{vertices_, triangles_};
  gluTessBeginPolygon(tess, &output);
  for (const std::vector<Vec3>& contour : contours) {
    if (contour.size() < 3 || !std::ranges::all_of(contour, IsFinite)) continue;
    gluTessBeginContour(tess);
    for (const Vec3 point : contour) {
      GLdouble position[] = {point.x, point.y, point.z};
      gluTessVertex(tess, position, output.AddVertex(point));
    }
    gluTessEndContour(tess);
  }
  // GLU's own guess at the plane can go wrong for slivers, so it is told whenever we know.
  if (std::ranges::all_of(vertices_, [](Vec3 vertex) { return vertex.z == 0; })) {
    gluTessNormal(tess, 0, 0, 1);
  }
  gluTessEndPolygon(tess);

  if (output.failed) triangles_.clear();
  if (triangles_.empty()) vertices_.clear();
}

}  // namespace quorin
