#pragma once

#include "engine/camera.h"
#include "platform/gl_object.h"

namespace quorin {

/// A multisampled picture off the screen.
class GlCanvas {
 public:
  explicit GlCanvas(PixelSize size);

  PixelSize size() const { return size_; }
  /// False when the device has no room for it.
  bool IsUsable() const { return samples_.is_complete && pixels_.is_complete; }

  /// Directs drawing here.
  void Bind();
  /// Averages the samples into pixels, which `glReadPixels` then reads.
  void Resolve();

 private:
  struct Surface {
    Surface(PixelSize size, int samples);

    GlRenderbuffer color;
    GlFramebuffer framebuffer;
    bool is_complete;
  };

  PixelSize size_;
  Surface samples_;
  Surface pixels_;
};

}  // namespace quorin
