#pragma once

#include "engine/platform/renderer.h"
#include "engine/platform/text_shaper.h"

namespace quorin {

/// For tests that never look at pixels: a capture is all background.
class BlindRenderer : public Renderer {
 public:
  void Present(const DrawList&) override {}
  Image Capture(const DrawList& list) override {
    return {list.size().width, list.size().height, list.background()};
  }
};

/// Gives every byte of a text half an em, and no picture.
class BlindTextShaper : public TextShaper {
 public:
  ShapedText Shape(const TextRequest& request) override {
    return {.width = request.text.size() * request.font_size / 2, .font_size = request.font_size};
  }
};

}  // namespace quorin
