#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "imaging/image.h"
#include "model/level.h"
#include "share/pixel_rects.h"

namespace quorin {

/// The text on the card in a picture file, which may come from anyone.
std::optional<std::string> ReadCard(const std::filesystem::path& path);

namespace ImageLoadExtension {

/// The picture in a PNG or JPEG file. A missing or broken file is logged.
std::optional<Image> LoadFromFilepath(const std::filesystem::path& path);

}  // namespace ImageLoadExtension

/// The square around the place where a card of this size has its QR code. It may reach past the
/// sides of a thin picture. None when the picture is too squat to be a card.
std::optional<PixelRect> CardCodeSquare(int width, int height);

/// The text of the QR code in that square, dark on light or light on dark.
std::optional<std::string> ReadCardText(const Image& photo);

/// The level in a card's text. Logs the text and the outcome.
std::optional<Level> LevelOfCardText(std::string_view text);

}  // namespace quorin
