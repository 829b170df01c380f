#pragma once

#include <cmath>

#include "imaging/image.h"

/// Arithmetic on the red, green and blue of a pixel. Alpha plays no part.
namespace quorin::ByteColorExtension {

/// 0xRRGGBB.
constexpr int toRgbInt(Color32 color) { return color.r << 16 | color.g << 8 | color.b; }

/// The opaque colour 0xRRGGBB.
constexpr Color32 toColor32(int rgb) {
  return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
}

constexpr bool sameRGB(Color32 a, Color32 b) { return toRgbInt(a) == toRgbInt(b); }

/// As the eye sees it, from 0 to 255.
constexpr double getBrightness(Color32 color) {
  return 0.299 * color.r + 0.587 * color.g + 0.114 * color.b;
}

inline double differenceTo(Color32 a, Color32 b) {
  return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

}  // namespace quorin::ByteColorExtension
