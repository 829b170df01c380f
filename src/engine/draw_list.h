#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/color.h"
#include "engine/camera.h"
#include "engine/mesh.h"
#include "imaging/image.h"

namespace quorin {

/// One finished picture, back to front, as the renderer takes it: triangles in pixels from the top
/// left, blended with straight alpha. Consecutive meshes share a batch, and so a draw call.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    /// (0, 0) is the top left of the batch's image.
    Vec2 uv;
    Color32 color;
  };

  struct Batch {
    /// Multiplies the vertex colours. None for plain triangles.
    std::shared_ptr<const Image> image;
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
    /// Nothing in it needs blending.
    bool opaque = false;
  };

  DrawList() = default;
  DrawList(PixelSize size, Color background) { Reset(size, background); }

  /// Starts a new picture in the memory of the old one.
  void Reset(PixelSize size, Color background);

  /// A mesh that is invisible, outside the picture or partly behind the camera is left out.
  void Add(const Mesh& mesh, const Mat4& to_screen, Color color);

  /// Lays `image` over the corners top left, top right, bottom right, bottom left.
  void Add(std::shared_ptr<const Image> image, const std::array<Vec2, 4>& corners, Color tint);

  /// Lays `color` over the whole picture so far.
  void AddVeil(Color color);

  PixelSize size() const { return size_; }
  Color32 background() const { return background_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  /// Draws the vertices from `first_vertex` on, or drops them again if none of it would be seen.
  void Commit(std::size_t first_vertex, const std::vector<std::uint32_t>& indices,
              std::shared_ptr<const Image> image);

  PixelSize size_;
  Color32 background_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace quorin
