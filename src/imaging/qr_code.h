#pragma once

#include <optional>
#include <string>

#include "imaging/image.h"

namespace quorin {

/// The QR code of UTF-8 `text` at error-correction level H, `side` pixels square. Its modules are
/// the largest whole number of pixels that fits, and what is left around them is `light`.
/// None, with a log line, when the text is empty or does not fit.
std::optional<Image> EncodeQR(const std::string& text, int side, Color32 dark, Color32 light);

/// The text of a dark-on-light QR code somewhere in `image`, if there is one. A picture
/// crowded with look-alikes of a code's corners is not searched.
std::optional<std::string> qrText(const Image& image);

}  // namespace quorin
