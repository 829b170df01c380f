/*
 * Maps between world space and screen pixels, for an orthographic or a perspective view. Both
 * directions use the same matrix, so what is drawn at a pixel is also what is found there.
 */
#include "engine/camera.h"

#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace quorin {

Camera::Camera(Node& node, PixelSize pixel_size) : Component(node) { set_pixel_size(pixel_size); }

void Camera::set_orthographic_size(float size) {
  orthographic_size_ = size;
  node().set_size(VisibleSize());
}

void Camera::set_pixel_size(PixelSize size) {
  pixel_size_ = size;
  node().set_size(VisibleSize());
}

Mat4 Camera::WorldToScreenMatrix() const {
  const Vec2 center = Vec2(pixel_size_.width, pixel_size_.height) * 0.5f;
  // Pixels per unit, in perspective at depth 1: a picture 1000 pixels high gives 500 at 90
  // degrees, or 100 at orthographic size 5.
  const float zoom =
      field_of_view ? center.y / std::tan(glm::radians(*field_of_view) / 2) : PixelsPerUnit();

  Mat4 projection(0);
  projection[0].x = zoom;
  projection[1].y = -zoom;
  // In perspective w is the depth, otherwise 1.
  projection[field_of_view ? 2 : 3] = {center, 0, 1};
  return projection * glm::inverse(node().WorldMatrix());
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
  const glm::vec4 projected = WorldToScreenMatrix() * glm::vec4(world, 1);
  return Vec2(projected) / projected.w;
}

std::optional<Vec2> Camera::ScreenToLocal(const Node& node, Vec2 screen) const {
  const Mat4 to_screen = WorldToScreenMatrix() * node.WorldMatrix();
  const auto column = [&](int i) { return glm::dvec3(Vec2(to_screen[i]), to_screen[i].w); };
  // Points of the plane have a local z of 0, so the z column drops out and an invertible 3x3
  // matrix remains, unless the plane is edge-on.
  const glm::dmat3 plane_to_screen(column(0), column(1), column(3));
  if (std::abs(glm::determinant(plane_to_screen)) < 1e-9) return std::nullopt;
  const glm::dvec3 local = glm::inverse(plane_to_screen) * glm::dvec3(screen, 1);
  return Vec2(local / local.z);
}

}  // namespace quorin
