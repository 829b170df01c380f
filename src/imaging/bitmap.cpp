#include "imaging/bitmap.h"

#include <array>
#include <cmath>

#include "imaging/byte_color.h"

namespace quorin {
namespace {

constexpr std::uint8_t kDark = 0;
constexpr std::uint8_t kLight = 255;

/// How many pixels have each brightness.
using Histogram = std::array<int, 256>;

double Mean(const Histogram& histogram, int first, int last) {
  double sum = 0;
  double count = 0;
  for (int brightness = first; brightness <= last; ++brightness) {
    sum += static_cast<double>(brightness) * histogram[brightness];
    count += histogram[brightness];
  }
  return count > 0 ? sum / count : first;
}

/// The greatest brightness that counts as dark.
int Threshold(const Histogram& histogram) {
  constexpr int kRefinements = 4;
  int threshold = static_cast<int>(Mean(histogram, kDark, kLight));
  for (int i = 0; i < kRefinements; ++i) {
    const double dark = Mean(histogram, kDark, threshold);
    const double light = Mean(histogram, threshold + 1, kLight);
    threshold = static_cast<int>((dark + light) / 2);
  }
  return threshold;
}

/// Whether the five runs between these six edges are in a finder pattern's ratio, give or take
/// half a module and half a pixel.
bool HasFinderRatio(const int* edges) {
  constexpr int kModules[] = {1, 1, 3, 1, 1};
  const float module = (edges[5] - edges[0]) / 7.0f;
  for (int run = 0; run < 5; ++run) {
    const int length = edges[run + 1] - edges[run];
    if (std::abs(length - kModules[run] * module) > (module + 1) / 2) return false;
  }
  return true;
}

/// Walks along one row or column, and gives a vote to each pixel in the middle run of a pattern.
void Vote(const std::uint8_t* pixels, std::uint8_t* votes, int length, int stride) {
  std::vector<int> edges = {0};
  for (int i = 1; i < length; ++i) {
    if (pixels[i * stride] != pixels[(i - 1) * stride]) edges.push_back(i);
  }
  edges.push_back(length);

  for (std::size_t run = pixels[0] == kDark ? 0 : 1; run + 5 < edges.size(); run += 2) {
    if (!HasFinderRatio(&edges[run])) continue;
    for (int i = edges[run + 2]; i < edges[run + 3]; ++i) ++votes[i * stride];
  }
}

}  // namespace

Bitmap::Bitmap(const Image& image) : width(image.width), height(image.height) {
  Histogram histogram{};
  pixels.reserve(image.pixels.size());
  for (const Color32 pixel : image.pixels) {
    pixels.push_back(static_cast<std::uint8_t>(ByteColorExtension::getBrightness(pixel)));
    ++histogram[pixels.back()];
  }
  const int threshold = Threshold(histogram);
  for (std::uint8_t& pixel : pixels) pixel = pixel <= threshold ? kDark : kLight;
}

int Bitmap::CountFinderPatterns() const {
  if (pixels.empty()) return 0;
  std::vector<std::uint8_t> votes(pixels.size());
  for (int y = 0; y < height; ++y) Vote(&pixels[y * width], &votes[y * width], width, 1);
  for (int x = 0; x < width; ++x) Vote(&pixels[x], &votes[x], height, width);

  // Each patch of pixels with both votes is counted by its top left corner.
  const auto is_middle = [&](int x, int y) { return votes[y * width + x] == 2; };
  int count = 0;
  for (int y = 1; y < height; ++y) {
    for (int x = 1; x < width; ++x) {
      count += is_middle(x, y) && !is_middle(x - 1, y) && !is_middle(x, y - 1);
    }
  }
  return count;
}

}  // namespace quorin
