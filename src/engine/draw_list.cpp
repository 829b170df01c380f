#include "engine/draw_list.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

namespace quorin {
namespace {

// Without a GPU, blending is a third of the cost of a fill. That pays for a draw call only with a
// large mesh, and only a few times in a picture.
constexpr float kLargeShareOfPicture = 1 / 16.0f;
constexpr std::size_t kMostBatchesToSplit = 8;

const std::vector<std::uint32_t> kQuad{0, 1, 2, 0, 2, 3};

/// Keeps its own alpha.
Color32 Veiled(Color32 color, Color veil) {
  const Color before{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
  return ToColor32(Lerp(before, veil, veil.a).WithAlpha(before.a));
}

}  // namespace

void DrawList::Reset(PixelSize size, Color background) {
  size_ = size;
  background_ = ToColor32(background.WithAlpha(1));
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void DrawList::Add(const Mesh& mesh, const Mat4& to_screen, Color color) {
  const Color32 bytes = ToColor32(color);
  if (bytes.a == 0 || mesh.indices.empty()) return;

  const std::size_t first = vertices_.size();
  vertices_.resize(first + mesh.vertices.size());
  Vertex* next = &vertices_[first];
  for (const Vec3& vertex : mesh.vertices) {
    const glm::vec4 projected = to_screen * glm::vec4(vertex, 1);
    if (!(projected.w > 0)) return vertices_.resize(first);
    *next++ = {Vec2(projected) / projected.w, Vec2(0), bytes};
  }
  Commit(first, mesh.indices, nullptr);
}

void DrawList::Add(std::shared_ptr<const Image> image, const std::array<Vec2, 4>& corners,
                   Color tint) {
  constexpr std::array<Vec2, 4> kUv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  if (!image || image->pixels.empty()) return;

  const std::size_t first = vertices_.size();
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], kUv[i], ToColor32(tint)});
  Commit(first, kQuad, std::move(image));
}

void DrawList::AddVeil(Color color) {
  if (std::ranges::any_of(batches_, [](const Batch& batch) { return batch.image != nullptr; })) {
    const Vec2 far(size_.width, size_.height);
    return Add({{{0, 0, 0}, {far.x, 0, 0}, {far, 0}, {0, far.y, 0}}, kQuad}, Mat4(1), color);
  }
  // Blending is linear, so veiling each colour of the picture comes to the same as veiling every
  // pixel, which without a GPU takes as long as the rest of the frame.
  background_ = Veiled(background_, color);
  for (Vertex& vertex : vertices_) vertex.color = Veiled(vertex.color, color);
}

void DrawList::Commit(std::size_t first_vertex, const std::vector<std::uint32_t>& indices,
                      std::shared_ptr<const Image> image) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (std::size_t i = first_vertex; i < vertices_.size(); ++i) {
    low = glm::min(low, vertices_[i].position);
    high = glm::max(high, vertices_[i].position);
  }
  if (high.x <= 0 || high.y <= 0 || low.x >= size_.width || low.y >= size_.height) {
    return vertices_.resize(first_vertex);
  }

  const auto first_index = static_cast<std::uint32_t>(indices_.size());
  const bool opaque = !image && vertices_[first_vertex].color.a == 255;
  const bool is_large =
      (high.x - low.x) * (high.y - low.y) > kLargeShareOfPicture * size_.width * size_.height;
  const bool skips_blending = opaque && is_large && batches_.size() < kMostBatchesToSplit;
  if (batches_.empty() || batches_.back().image != image ||
      (batches_.back().opaque ? !opaque : skips_blending)) {
    batches_.push_back({.image = std::move(image), .first_index = first_index, .opaque = opaque});
  }
  batches_.back().index_count += indices.size();
  indices_.resize(first_index + indices.size());
  std::ranges::transform(indices, indices_.begin() + first_index,
                         [&](std::uint32_t index) { return index + first_vertex; });
}

}  // namespace quorin
