/*
 * Recolours pictures pixel by pixel and counts their colours. The filters that return an image
 * work on a copy of their own, so a caller's picture changes only if it is moved in. Black and
 * white by frequency builds on the count: colours are ranked first, then one of them becomes the
 * foreground.
 */
#include "share/pixel_filters.h"

#include <algorithm>
#include <unordered_map>

#include "imaging/byte_color.h"

namespace quorin::ImageLoadExtension {
namespace {

using namespace ByteColorExtension;

// The sum is an int, so it cannot overflow, and the division rounds down: (255, 128, 0) gives 127.
std::uint8_t Gray(Color32 pixel) { return (pixel.r + pixel.g + pixel.b) / 3; }

}  // namespace

Image toGrayscale(Image image) {
  for (Color32& pixel : image.pixels) pixel.r = pixel.g = pixel.b = Gray(pixel);
  return image;
}

Image inverted(Image image) {
  for (Color32& pixel : image.pixels) {
    pixel.r = 255 - pixel.r;
    pixel.g = 255 - pixel.g;
    pixel.b = 255 - pixel.b;
  }
  return image;
}

Bytes GetGray8ByteArrayFromColor32(const Image& image) {
  Bytes grays(image.pixels.size());
  std::ranges::transform(image.pixels, grays.begin(), Gray);
  return grays;
}

std::vector<ColorCount> colorsFrequency(const Image& image) {
  std::vector<ColorCount> counts;
  std::unordered_map<int, std::size_t> positions;
  for (const Color32 pixel : image.pixels) {
    // `counts.size()` is the index that a new colour is about to get, so later pixels of that
    // colour find their entry through the map.
    const auto [position, is_new] = positions.try_emplace(toRgbInt(pixel), counts.size());
    if (is_new) counts.push_back({toRgbInt(pixel)});
    ++counts[position->second].count;
  }
  std::ranges::stable_sort(counts, {}, &ColorCount::count);
  return counts;
}

Image toBlackAndWhite(Image image, Color32 foreground) {
  for (Color32& pixel : image.pixels) pixel = toColor32(sameRGB(pixel, foreground) ? 0xffffff : 0);
  return image;
}

Image toBlackAndWhiteByMostColors(Image image) {
  const std::vector<ColorCount> counts = colorsFrequency(image);
  if (counts.size() < 2) return image;
  // The last entry is the most frequent, so counts of 5, 20 and 75 pick the colour with 20.
  return toBlackAndWhite(std::move(image), toColor32(counts[counts.size() - 2].rgb));
}

}  // namespace quorin::ImageLoadExtension
