#pragma once

#include <optional>

#include "engine/platform/renderer.h"
#include "platform/gl_canvas.h"
#include "platform/gl_program.h"
#include "platform/gl_textures.h"
#include "platform/window.h"

namespace quorin {

/// Draws with OpenGL ES 3, one call to a batch.
class GlRenderer : public Renderer {
 public:
  explicit GlRenderer(Window& window);

  /// Off screen there is nothing to show, so it waits until the picture is finished instead.
  void Present(const DrawList& list) override;
  Image Capture(const DrawList& list) override;

  std::size_t texture_count() const { return textures_.size(); }

 private:
  void Upload(const DrawList& list);
  /// Fills the framebuffer with the part of the uploaded list that lies between two corners.
  void Draw(const DrawList& list, Vec2 lower_left, Vec2 upper_right);

  Window& window_;
  GlProgram plain_{GlProgram::Kind::kPlain};
  GlProgram textured_{GlProgram::Kind::kTextured};
  GlVertexArray vertex_array_;
  GlBuffer vertices_;
  GlBuffer indices_;
  GlTextures textures_;
  /// Takes the place of an offscreen window's pixels.
  std::optional<GlCanvas> screen_;
};

}  // namespace quorin
