#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/color.h"

namespace quorin {

/// One pixel: sRGB with straight alpha.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Color32&) const = default;
};

/// Clamps each channel and rounds it half to even.
inline Color32 ToColor32(Color color) {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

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
