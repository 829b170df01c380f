#include "share/card_photo.h"

#include <algorithm>
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "imaging/byte_color.h"
#include "imaging/image_files.h"
#include "imaging/qr_code.h"
#include "imaging/resize.h"
#include "share/binary_level.h"
#include "share/card_layout.h"
#include "share/pixel_filters.h"

namespace quorin {
namespace {

using namespace ImageLoadExtension;

/// The part of the code's band that is searched: the code and some room around it.
constexpr float kSearched = 0.85f;

/// Plenty for the densest level code, and a bound on the work that a huge picture can ask for.
constexpr int kMaxCropSide = 1024;

/// `factor` times as large, but never above that bound. A crop is not wider than it is high.
Image Scaled(const Image& crop, int factor) {
  const int height = std::min(factor * crop.height, kMaxCropSide);
  if (height == crop.height) return crop;
  return Resized(crop, std::max(1, crop.width * height / crop.height), height);
}

/// Paints everything around the place of the code in the lightest colour of `crop`.
Image WithQuietZone(Image crop) {
  // A shade more than the room around the code, to cover its blurred edge too.
  constexpr float kMargin = (1 - CardLayout::kCodeInBand / kSearched) / 2 + 0.004f;
  const Color32 light = std::ranges::max(crop.pixels, {}, ByteColorExtension::getBrightness);
  for (int i = 0; i < kMargin * crop.height; ++i) {
    drawRect(crop, {i, i, crop.width - 2 * i, crop.height - 2 * i}, light);
  }
  return crop;
}

}  // namespace

std::optional<Image> ImageLoadExtension::LoadFromFilepath(const std::filesystem::path& path) {
  std::error_code error;
  const std::string bytes = ReadFile(path, error, kMaxImageFileBytes);
  if (error == std::errc::no_such_file_or_directory) {
    Log("Fail, file not exists at path {}", path.string());
    return std::nullopt;
  }
  if (error) {
    Log("Fail LoadImage: {}: {}", path.string(), error.message());
    return std::nullopt;
  }
  if (bytes.empty()) return std::nullopt;

  std::optional<Image> image = DecodeImage(bytes);
  if (!image) Log("Fail LoadImage");
  return image;
}

std::optional<PixelRect> CardCodeSquare(int width, int height) {
  const CardLayout layout(width, height);
  const int side = static_cast<int>(std::ceil(kSearched * layout.band));
  if (side <= 0) return std::nullopt;
  return layout.SquareInBand(side);
}

std::optional<std::string> ReadCardText(const Image& photo) {
  const std::optional<PixelRect> square = CardCodeSquare(photo.width, photo.height);
  if (!square) return std::nullopt;
  const Image crop = Scaled(GetPixelsInRect(photo, *square), 1);
  if (crop.pixels.empty()) return std::nullopt;

  if (auto text = qrText(crop)) return text;
  const Image gray = toGrayscale(crop);
  if (auto text = qrText(gray)) return text;
  if (auto text = qrText(inverted(gray))) return text;
  if (auto text = qrText(toBlackAndWhiteByMostColors(crop))) return text;

  // On a card that a messenger has shrunk, a module is two or three pixels and the code's thin
  // quiet zone has melted away. Enlarging brings back the edges, and the zone we can paint again.
  // Not from `gray`: JPEG keeps brightness sharp, but smears the plain mean of the channels.
  const Image large = Scaled(crop, 3);
  if (auto text = qrText(WithQuietZone(large))) return text;
  return qrText(WithQuietZone(inverted(large)));
}

std::optional<Level> LevelOfCardText(std::string_view text) {
  if (text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos) {
    Log("QRCodeRead: base64Text == null");
    return std::nullopt;
  }
  Log("QRCodeRead: {}", text);
  std::optional<Level> level = BinaryLevel::decode(text);
  Log("QRCodeRead: {}", level ? "Level is decoded" : "Fail decode Level from qrcode text");
  return level;
}

std::optional<std::string> ReadCard(const std::filesystem::path& path) {
  const std::optional<Image> photo = LoadFromFilepath(path);
  return photo ? ReadCardText(*photo) : std::nullopt;
}

}  // namespace quorin
