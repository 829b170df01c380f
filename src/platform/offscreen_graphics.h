#pragma once

#include "platform/gl_renderer.h"
#include "platform/pango_text_shaper.h"
#include "platform/window.h"

namespace quorin {

/// The real renderer and text shaper, without a display. There is one at a time.
struct OffscreenGraphics {
  Window window = Window::Offscreen();
  GlRenderer renderer{window};
  PangoTextShaper text_shaper;
};

}  // namespace quorin
