#pragma once

#include <cstdint>
#include <vector>

#include "imaging/image.h"

namespace quorin {

/// A picture in pure black and white: one byte for each pixel, 0 or 255, the top row first.
struct Bitmap {
  /// Parts the pixels of `image` halfway between the brightness of its dark and its light ones.
  explicit Bitmap(const Image& image);

  /// About how many places look like the nested squares in a QR code's corners: dark, light, dark,
  /// light and dark in the ratio 1:1:3:1:1, both across and down. Takes linear time.
  int CountFinderPatterns() const;

  int width;
  int height;
  std::vector<std::uint8_t> pixels;
};

}  // namespace quorin
