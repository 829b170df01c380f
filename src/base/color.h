#pragma once

#include <algorithm>

namespace quorin {

/// An sRGB colour with straight alpha, each channel in [0, 1].
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  /// Transparent black, within rounding. A clear stroke or fill is not drawn at all.
  constexpr bool IsClear() const { return r * r + g * g + b * b + a * a < 9.9999994e-11f; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
};

inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

/// Blends channel by channel; `t` is clamped to [0, 1].
constexpr Color Lerp(Color from, Color to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace quorin
