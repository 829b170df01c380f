/*
 * Keeps GL textures for images and uploads each one when it is first bound. Pixels are
 * premultiplied on the way, in a copy, because the image itself is const. Entries hold their
 * images weakly, so `Sweep` can tell which textures are no longer needed.
 */
#include "platform/gl_textures.h"

#include <utility>

namespace quorin {
namespace {

// Adding 127 rounds to the nearest value: 201 at alpha 128 is 25728, which gives 101 where plain
// division gives 100.
Color32 Premultiplied(Color32 pixel) {
  const auto scaled = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void Upload(const Image& image) {
  std::vector<Color32> pixels = image.pixels;
  for (Color32& pixel : pixels) {
    if (pixel.a != 255) pixel = Premultiplied(pixel);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

void GlTextures::Bind(const std::shared_ptr<const Image>& image, Sampling sampling) {
  const auto [place, is_new] = entries_.try_emplace(image);
  Entry& entry = place->second;
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  // Happens once per image, so later changes to its pixels would not show.
  if (is_new) Upload(*image);

  const bool smooth = sampling == Sampling::kSmooth;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  // Mipmaps wait until an image is first drawn smoothly, and are then kept.
  if (smooth && !std::exchange(entry.has_mipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTextures::Sweep() {
  std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace quorin
