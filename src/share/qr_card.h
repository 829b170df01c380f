#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "share/qr_card_builder.h"

namespace quorin {

/// Renders cards with the engine's renderer, and can show one on its node.
class QRCard : public Component {
 public:
  using Component::Component;

  /// The card of `QRCardBuilder`, or null when it could not be made.
  static std::shared_ptr<const Image> RenderCard(CardSize size, const Map& map_to_render,
                                                 const Map& started_map, const ColorScheme& scheme,
                                                 std::string level_string);

  /// Shows `image`, centred and `height` world units high. Null shows nothing.
  void Show(std::shared_ptr<const Image> image, float height);

  /// Shows `image` at the sprite's present scale.
  void DebugPreview(std::shared_ptr<const Image> image);

  /// What it shows, or null.
  std::shared_ptr<const Image> image() const;
};

}  // namespace quorin
