#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "imaging/image.h"

namespace quorin {

/// A small file can declare a huge picture. Above this it is refused from its header alone.
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr std::uint64_t kMaxImagePixels = 64'000'000;
#else
// A fuzzer would spend its time on filling large pictures.
inline constexpr std::uint64_t kMaxImagePixels = 30'000;
#endif

/// The most that is read of a picture file: what the largest picture that is accepted can take, at
/// 16 bits a channel, with a byte more for the rows' filters and the framing of its data.
inline constexpr std::uint64_t kMaxImageFileBytes = kMaxImagePixels * 9;

/// The picture in the bytes of a file, which may come from anyone. None when they are not of the
/// format, are broken, or declare more than `kMaxImagePixels`.
std::optional<Image> DecodePng(std::string_view bytes);
std::optional<Image> DecodeJpg(std::string_view bytes);
std::optional<Image> DecodeImage(std::string_view bytes);  ///< PNG or JPEG.

/// The bytes of a file. None when the format cannot hold the picture; no format holds an empty one.
std::optional<std::string> EncodePng(const Image& image);
std::optional<std::string> EncodeJpg(const Image& image, int quality);  ///< 1 to 100; no alpha.
std::optional<std::string> EncodeTga(const Image& image);
std::optional<std::string> EncodeExr(const Image& image);  ///< Half floats, in linear light.

/// Writes `image` to `path` as a PNG. A failure leaves an existing file as it was.
[[nodiscard]] std::error_code WritePng(const std::filesystem::path& path, const Image& image);

}  // namespace quorin
