#pragma once

#include <cstdint>

#include "base/color.h"

namespace quorin::ColorEx {

/// The colour 0xRRGGBB; higher bits are ignored.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
  const auto channel = [rgb](int shift) { return (rgb >> shift & 0xFF) / 255.0f; };
  return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

}  // namespace quorin::ColorEx
