/*
 * Blends schemes colour by colour and makes two-colour ones through `Of`, which derives the
 * highlight from the outline.
 */
#include "model/color_scheme.h"

#include <random>

namespace quorin {

ColorScheme ColorScheme::Lerp(const ColorScheme& a, const ColorScheme& b, float t) {
  return {quorin::Lerp(a.backgroundColor, b.backgroundColor, t),
          quorin::Lerp(a.outlineColor, b.outlineColor, t),
          quorin::Lerp(a.selectionColor, b.selectionColor, t),
          quorin::Lerp(a.highlightedOutlineColor, b.highlightedOutlineColor, t)};
}

ColorScheme ColorScheme::Random() {
  std::random_device entropy;
  const float green = std::uniform_real_distribution(0.4f, 0.7f)(entropy);
  // Red is 1.3 times green, so even the largest green, 0.7, gives a red of about 0.91, within a
  // channel's range.
  const Color outline{green * 1.3f, green, 0, 1};
  return Of(quorin::Lerp(outline, kWhite, 0.48f), outline);
}

ColorScheme ColorScheme::mvBlue() {
  return Of({0.929f, 0.569f, 0.651f, 1}, {0.843f, 0.325f, 0.388f, 1});
}

}  // namespace quorin
