#pragma once

#include <functional>
#include <string_view>

#include "imaging/image.h"
#include "model/color_scheme.h"

namespace quorin {

class Component;
class TextNotificationNode;

/// Saves a card into the game's album and logs how that went. `saved` hears of it in a later frame,
/// if `asker` is still there. Does nothing while the gallery is busy.
void SaveCardToAlbum(const Image& card, std::string_view file_name, Component& asker,
                     std::function<void(bool success)> saved);

/// Slides the news of a saved card in from above, to `height` of the screen.
void ShowSavedToast(TextNotificationNode& toast, const ColorScheme& scheme, float height);

}  // namespace quorin
