/*
 * Holds one length for each side and sums opposite sides into a total per axis.
 */
#pragma once

#include "geometry/vector.h"

namespace quorin {

struct Insets {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;

  float w() const { return left + right; }
  float h() const { return top + bottom; }
  Vec2 hw() const { return {w(), h()}; }
};

}  // namespace quorin
