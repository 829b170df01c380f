#pragma once

#include <map>
#include <memory>

#include "imaging/image.h"
#include "platform/gl_object.h"

namespace quorin {

/// A texture for every image that has been drawn and still lives. Textures hold premultiplied
/// alpha, so the colour of a clear pixel never bleeds into its neighbours.
class GlTextures {
 public:
  /// `kExact` is for an image that lies pixel on pixel; it needs neither filter nor mipmaps.
  enum class Sampling { kExact, kSmooth };

  void Bind(const std::shared_ptr<const Image>& image, Sampling sampling);
  /// Frees the textures whose images are gone.
  void Sweep();

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    GlTexture texture;
    bool has_mipmaps = false;
  };

  std::map<std::weak_ptr<const Image>, Entry, std::owner_less<>> entries_;
};

}  // namespace quorin
