#pragma once

#include <string_view>

#include "imaging/image.h"
#include "model/color_scheme.h"

namespace quorin {

class TextNotificationNode;

/// Saves a card into the game's album and logs how that went. Only on success does `toast` slide
/// in, in `toast_scheme`, to `toast_height` of the screen. Does nothing while the gallery is busy.
void SaveCardToGallery(const Image& card, std::string_view file_name, TextNotificationNode& toast,
                       const ColorScheme& toast_scheme, float toast_height);

}  // namespace quorin
