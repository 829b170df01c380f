/*
 * Packs an image into an uncompressed 32-bit TGA held in a string: an 18-byte header, then the
 * pixels in the image's own order. An empty image, or one with a side above 65535, gives none.
 */
#include "imaging/image_files.h"

namespace quorin {

std::optional<std::string> EncodeTga(const Image& image) {
  constexpr int kMaxSide = 0xffff;
  constexpr int kUncompressedTrueColor = 2;
  constexpr int kBitsPerPixel = 32;
  constexpr int kTopRowFirstWithAlpha = 0x28;
  if (image.pixels.empty() || image.width > kMaxSide || image.height > kMaxSide) {
    return std::nullopt;
  }

  std::string bytes;
  const auto append = [&](auto... values) { (bytes.push_back(static_cast<char>(values)), ...); };
  append(0, 0, kUncompressedTrueColor);
  bytes.append(9, '\0');  // No palette, and the origin at (0, 0).
  // Low byte first. `append` keeps only the low eight bits of a value, so a width of 300 becomes
  // 0x2c, 0x01.
  append(image.width, image.width >> 8, image.height, image.height >> 8);
  append(kBitsPerPixel, kTopRowFirstWithAlpha);
  for (const Color32 pixel : image.pixels) append(pixel.b, pixel.g, pixel.r, pixel.a);
  return bytes;
}

}  // namespace quorin
