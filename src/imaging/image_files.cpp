/*
 * Picks a decoder by the leading bytes: whatever lacks the PNG signature goes to the JPEG decoder,
 * which rejects other formats.
 */
#include "imaging/image_files.h"

#include "base/files.h"

namespace quorin {

std::optional<Image> DecodeImage(std::string_view bytes) {
  return bytes.starts_with("\x89PNG") ? DecodePng(bytes) : DecodeJpg(bytes);
}

std::error_code WritePng(const std::filesystem::path& path, const Image& image) {
  const std::optional<std::string> bytes = EncodePng(image);
  // A failed encoding returns before the file is touched.
  return bytes ? ReplaceFile(path, *bytes) : std::make_error_code(std::errc::invalid_argument);
}

}  // namespace quorin
