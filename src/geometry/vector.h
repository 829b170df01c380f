#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace quorin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// A contour in single precision: the form in which shapes take their points.
using Contour = std::vector<Vec2>;

/// Contours read together under the even-odd rule.
using Contours = std::vector<Contour>;

}  // namespace quorin
