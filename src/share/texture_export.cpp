/*
 * Encodes a picture in the chosen format, resized first if asked, and can put the bytes into a
 * file, with a failed encoding reported in the same way as a failed write.
 */
#include "share/texture_export.h"

#include "base/files.h"
#include "base/log.h"
#include "imaging/image_files.h"
#include "imaging/resize.h"

namespace quorin::TextureExportExtension {
namespace {

std::optional<std::string> Encode(const Image& image, TextureExportFormat format) {
  switch (format.format) {
    case TextureExportFiletype::EXR: return EncodeExr(image);
    case TextureExportFiletype::JPG: return EncodeJpg(image, format.quality);
    case TextureExportFiletype::TGA: return EncodeTga(image);
    // Leaves the switch for the return below, which also serves a value outside the enumeration.
    case TextureExportFiletype::PNG: break;
  }
  return EncodePng(image);
}

}  // namespace

std::optional<std::string> EncodeNativeArray(const Image& image, TextureExportFormat format) {
  // One side alone is not enough: 512 by 0 keeps the image's own size. An image without pixels
  // goes to the encoder unscaled.
  if (format.width <= 0 || format.height <= 0 || image.pixels.empty()) return Encode(image, format);
  return Encode(Resized(image, format.width, format.height), format);
}

bool WriteToFile(const Image& image, const std::filesystem::path& path,
                 TextureExportFormat format) {
  const std::optional<std::string> bytes = EncodeNativeArray(image, format);
  // Without bytes `ReplaceFile` is not called at all, so the path stays untouched.
  const std::error_code error =
      bytes ? ReplaceFile(path, *bytes) : std::make_error_code(std::errc::invalid_argument);
  if (error) Log("Unable to write {}: {}", path.string(), error.message());
  return !error;
}

}  // namespace quorin::TextureExportExtension
