#pragma once

#include <vector>

#include "base/bytes.h"
#include "imaging/image.h"

namespace quorin::ImageLoadExtension {

/// Red, green and blue become their mean. Alpha is kept, here and in `inverted`.
Image toGrayscale(Image image);
Image inverted(Image image);

/// That mean alone, one byte for each pixel.
Bytes GetGray8ByteArrayFromColor32(const Image& image);

struct ColorCount {
  int rgb = 0;  ///< 0xRRGGBB.
  int count = 0;

  bool operator==(const ColorCount&) const = default;
};

/// Every colour of `image`, the rarest first; equally frequent ones in the order they appear.
std::vector<ColorCount> colorsFrequency(const Image& image);

/// The pixels of `foreground` become white, and all others black.
Image toBlackAndWhite(Image image, Color32 foreground);

/// The same, for the second most frequent colour. An image of one colour stays as it is.
Image toBlackAndWhiteByMostColors(Image image);

}  // namespace quorin::ImageLoadExtension
