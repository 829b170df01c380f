/*
 * Pairs a multisampled surface for drawing with a plain one for reading, since `glReadPixels`
 * cannot read multisampled storage. `Bind`, draw, `Resolve`, read is the order of use.
 */
#include "platform/gl_canvas.h"

#include "platform/window.h"

namespace quorin {

GlCanvas::Surface::Surface(PixelSize size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.width, size.height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  is_complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Zero samples asks for ordinary storage with one value to a pixel.
GlCanvas::GlCanvas(PixelSize size)
    : size_(size), samples_(size, Window::kSamples), pixels_(size, 0) {}

void GlCanvas::Bind() { glBindFramebuffer(GL_FRAMEBUFFER, samples_.framebuffer); }

void GlCanvas::Resolve() {
  const auto [width, height] = size_;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pixels_.framebuffer);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // The blit left the multisampled surface as the read target. Drawing still goes to `pixels_`, so
  // `Bind` has to come before more drawing.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, pixels_.framebuffer);
}

}  // namespace quorin
