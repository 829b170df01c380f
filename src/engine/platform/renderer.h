#pragma once

#include "engine/draw_list.h"
#include "imaging/image.h"

namespace quorin {

/// Turns draw lists into pixels, with smooth edges.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Draws the picture and shows it.
  virtual void Present(const DrawList& list) = 0;

  /// Draws the picture off screen, whatever its size, and reads it back, opaque. An empty image
  /// when the device cannot.
  virtual Image Capture(const DrawList& list) = 0;
};

}  // namespace quorin
