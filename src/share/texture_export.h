#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "imaging/image.h"

namespace quorin::TextureExportExtension {

enum class TextureExportFiletype { EXR, JPG, PNG, TGA };

struct TextureExportFormat {
  TextureExportFiletype format = TextureExportFiletype::PNG;
  int quality = 95;  ///< For JPG only.

  /// The size in the file. Unless both are positive, the image's own.
  int width = 0;
  int height = 0;
};

inline constexpr TextureExportFormat Png;

/// The bytes of the file; none when the format cannot hold the image.
std::optional<std::string> EncodeNativeArray(const Image& image, TextureExportFormat format);

/// Whether the file was written. A failure is logged, and leaves an existing file as it was.
bool WriteToFile(const Image& image, const std::filesystem::path& path, TextureExportFormat format);

}  // namespace quorin::TextureExportExtension
