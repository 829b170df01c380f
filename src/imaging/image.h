#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorin {

/// One pixel: sRGB with straight alpha.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Color32&) const = default;
};

/// Pixels in rows, the top row first.
struct Image {
  Image() = default;
  Image(int width, int height, Color32 fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  Color32& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Color32& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  bool operator==(const Image&) const = default;

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

}  // namespace quorin
