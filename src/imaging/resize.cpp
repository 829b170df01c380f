#include "imaging/resize.h"

#include <algorithm>
#include <cmath>

namespace quorin {
namespace {

/// An old row or column, and how much of it goes into a new one.
struct Tap {
  int index;
  float weight;
};

/// A tent filter for each of `count` new rows or columns: linear interpolation when the picture
/// grows, and as much wider as it shrinks.
std::vector<std::vector<Tap>> Filters(int old_count, int count) {
  const double step = static_cast<double>(old_count) / count;
  const double reach = std::max(step, 1.0);
  std::vector<std::vector<Tap>> filters(count);
  for (int i = 0; i < count; ++i) {
    const double centre = (i + 0.5) * step - 0.5;
    const int first = std::max(0, static_cast<int>(std::ceil(centre - reach)));
    float total = 0;
    for (int index = first; index < old_count && index < centre + reach; ++index) {
      filters[i].push_back({index, static_cast<float>(reach - std::abs(index - centre))});
      total += filters[i].back().weight;
    }
    for (Tap& tap : filters[i]) tap.weight /= total;
  }
  return filters;
}

Color32 Blend(const Image& image, const std::vector<Tap>& columns, const std::vector<Tap>& rows) {
  float r = 0, g = 0, b = 0, a = 0;
  for (const Tap row : rows) {
    for (const Tap column : columns) {
      const Color32 pixel = image.at(column.index, row.index);
      const float weight = row.weight * column.weight;
      r += weight * pixel.r;
      g += weight * pixel.g;
      b += weight * pixel.b;
      a += weight * pixel.a;
    }
  }
  const auto byte = [](float value) { return std::uint8_t(std::min(value + 0.5f, 255.0f)); };
  return {byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace

Image Resized(const Image& image, int width, int height) {
  const auto columns = Filters(image.width, width);
  const auto rows = Filters(image.height, height);
  Image resized(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) resized.at(x, y) = Blend(image, columns[x], rows[y]);
  }
  return resized;
}

}  // namespace quorin
