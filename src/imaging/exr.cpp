/*
 * Turns a picture into separate float planes in linear light and has tinyexr pack them into a
 * ZIP-compressed file in memory. The planes, the channel names and the pixel types are parallel
 * arrays, so they must keep the same order.
 */
#include <tinyexr.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "imaging/image_files.h"

namespace quorin {
namespace {

/// The format wants its channels in alphabetical order.
constexpr std::string_view kChannelNames = "ABGR";
constexpr int kChannels = kChannelNames.size();

float LinearLight(std::uint8_t srgb) {
  // The sRGB curve is straight near black: byte 10 (0.039) is divided, byte 11 (0.043) takes the
  // power.
  const float value = srgb / 255.0f;
  return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

/// One plane for each channel, its colours multiplied by alpha as the format defines them.
std::array<std::vector<float>, kChannels> Planes(const Image& image) {
  std::array<std::vector<float>, kChannels> planes;
  for (const Color32 pixel : image.pixels) {
    const float alpha = pixel.a / 255.0f;
    // Alpha is a coverage, not a light level, so it skips the sRGB curve. White at alpha 51 gives
    // 0.2 in all four planes.
    planes[0].push_back(alpha);
    planes[1].push_back(alpha * LinearLight(pixel.b));
    planes[2].push_back(alpha * LinearLight(pixel.g));
    planes[3].push_back(alpha * LinearLight(pixel.r));
  }
  return planes;
}

}  // namespace

std::optional<std::string> EncodeExr(const Image& image) {
  if (image.pixels.empty()) return std::nullopt;

  auto planes = Planes(image);
  unsigned char* plane_bytes[kChannels];
  EXRChannelInfo channels[kChannels] = {};
  int given_types[kChannels];
  int stored_types[kChannels];
  for (int i = 0; i < kChannels; ++i) {
    plane_bytes[i] = reinterpret_cast<unsigned char*>(planes[i].data());
    // The array starts zeroed, so the byte after this letter ends the name.
    channels[i].name[0] = kChannelNames[i];
    given_types[i] = TINYEXR_PIXELTYPE_FLOAT;
    stored_types[i] = TINYEXR_PIXELTYPE_HALF;
  }

  EXRHeader header;
  InitEXRHeader(&header);
  header.num_channels = kChannels;
  // The header and image only borrow these local arrays and planes. tinyexr's own free functions
  // must not be called on them, as they would free stack memory.
  header.channels = channels;
  header.pixel_types = given_types;
  header.requested_pixel_types = stored_types;
  header.compression_type = TINYEXR_COMPRESSIONTYPE_ZIP;

  EXRImage exr;
  InitEXRImage(&exr);
  exr.num_channels = kChannels;
  exr.images = plane_bytes;
  exr.width = image.width;
  exr.height = image.height;

  unsigned char* bytes = nullptr;
  const std::size_t size = SaveEXRImageToMemory(&exr, &header, &bytes, nullptr);
  // tinyexr allocates the result with malloc, hence `std::free`; the owner also covers a throw
  // while the string is copied.
  const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
  if (size == 0) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(bytes), size);
}

}  // namespace quorin
