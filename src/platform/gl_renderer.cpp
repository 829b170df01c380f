/*
 * Draws a list of triangle batches to the window, to an offscreen canvas or into an image.
 * `Present` and `Capture` both upload the list once and then call `Draw`, whose two corners choose
 * the visible part and which way up it is. The buffers and the vertex array bound in the
 * constructor stay bound, and later uploads and draws rely on that.
 */
#include "platform/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <glm/common.hpp>
#include <span>

namespace quorin {
namespace {

using Vertex = DrawList::Vertex;

// A capture is drawn tile by tile: the samples of a whole card would take over 100 MB.
constexpr int kTileSide = 512;

/// GL takes an offset into a buffer as a pointer.
const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Anything but a float is normalised, so a colour byte of 255 reaches the shader as 1.0.
void DescribeAttribute(GlProgram::Attribute attribute, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                        BufferOffset(offset));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& content) {
  glBufferData(buffer, content.size() * sizeof(T), content.data(), GL_STREAM_DRAW);
}

// Works out from each vertex where the image's origin would lie at one texel to a pixel. Only if
// all agree on the same whole pixel is the image unscaled and aligned. An image 100 wide drawn
// from x = 20 to 120 gives 20 - 0 and 120 - 100, both 20; drawn to 70 it gives 20 and -30, so it
// is smoothed. The batch must have an image and at least one index.
GlTextures::Sampling SamplingOf(const DrawList& list, const DrawList::Batch& batch) {
  const auto indices = std::span(list.indices()).subspan(batch.first_index, batch.index_count);
  const auto image_origin = [&](std::uint32_t index) {
    const Vertex& vertex = list.vertices()[index];
    return vertex.position - vertex.uv * Vec2(batch.image->width, batch.image->height);
  };
  const Vec2 whole_pixel = glm::round(image_origin(indices.front()));
  const bool is_exact = std::ranges::all_of(
      indices, [&](std::uint32_t index) { return image_origin(index) == whole_pixel; });
  return is_exact ? GlTextures::Sampling::kExact : GlTextures::Sampling::kSmooth;
}

}  // namespace

GlRenderer::GlRenderer(Window& window) : window_(window) {
  glBindVertexArray(vertex_array_);
  // `glVertexAttribPointer` records the array buffer bound at that moment, so this precedes the
  // attributes. The index buffer's binding is stored in the vertex array, which therefore comes
  // first.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  DescribeAttribute(GlProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(GlProgram::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  glDisable(GL_DITHER);
  // The picture's own alpha stays as it was cleared: opaque.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void GlRenderer::Present(const DrawList& list) {
  const PixelSize size = list.size();
  if (window_.offscreen()) {
    if (!screen_ || screen_->size() != size) screen_.emplace(size);
    screen_->Bind();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  Upload(list);
  // Positions in the list run downwards, so the lower left corner is at y = `height`.
  Draw(list, Vec2(0, size.height), Vec2(size.width, 0));
  if (window_.offscreen()) {
    screen_->Resolve();
    glFinish();
  } else {
    window_.Swap();
  }
}

Image GlRenderer::Capture(const DrawList& list) {
  const auto [width, height] = list.size();
  GlCanvas tile({kTileSide, kTileSide});
  // An empty image tells the caller that there was nothing to capture or no room for the tile.
  if (width <= 0 || height <= 0 || !tile.IsUsable()) return {};

  Image image(width, height);
  Upload(list);
  // Rows are written a full image width apart, so each tile lands in its own place. At a width of
  // 1200 the tiles start at 0, 512 and 1024, and the last one reads 176 columns.
  glPixelStorei(GL_PACK_ROW_LENGTH, width);
  for (int y = 0; y < height; y += kTileSide) {
    for (int x = 0; x < width; x += kTileSide) {
      // Needed for every tile, as `Resolve` leaves the other surface bound.
      tile.Bind();
      // Upside down, as GL reads the bottom row first.
      Draw(list, Vec2(x, y), Vec2(x + kTileSide, y + kTileSide));
      tile.Resolve();
      glReadPixels(0, 0, std::min(kTileSide, width - x), std::min(kTileSide, height - y), GL_RGBA,
                   GL_UNSIGNED_BYTE, &image.at(x, y));
    }
  }
  return image;
}

void GlRenderer::Upload(const DrawList& list) {
  textures_.Sweep();
  Fill(GL_ARRAY_BUFFER, list.vertices());
  Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices());
}

void GlRenderer::Draw(const DrawList& list, Vec2 lower_left, Vec2 upper_right) {
  // The corners may come in either vertical order, so the size is their absolute difference.
  const glm::ivec2 size(glm::abs(upper_right - lower_left));
  glViewport(0, 0, size.x, size.y);
  const Color32 background = list.background();
  glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  // Batches are blended over one another, so their order in the list is the order of painting.
  for (const DrawList::Batch& batch : list.batches()) {
    (batch.image ? textured_ : plain_).Use(lower_left, upper_right);
    (batch.opaque ? glDisable : glEnable)(GL_BLEND);
    if (batch.image) textures_.Bind(batch.image, SamplingOf(list, batch));
    // GL wants bytes where the batch counts indices: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, batch.index_count, GL_UNSIGNED_INT,
                   BufferOffset(batch.first_index * sizeof(std::uint32_t)));
  }
}

}  // namespace quorin
