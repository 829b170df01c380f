/*
 * Connects the card builder to the engine: a card is rendered to a shared, constant picture, which
 * the sprite on this component's node can then show.
 */
#include "share/qr_card.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace quorin {

std::shared_ptr<const Image> QRCard::RenderCard(CardSize size, const Map& map_to_render,
                                                const Map& started_map, const ColorScheme& scheme,
                                                std::string level_string) {
  // The builder reports failure as an image without pixels; callers get null instead.
  Image card = QRCardBuilder(size, map_to_render, started_map, scheme, std::move(level_string))
                   .RenderWithQR(engine().platform().renderer);
  return card.pixels.empty() ? nullptr : std::make_shared<const Image>(std::move(card));
}

void QRCard::Show(std::shared_ptr<const Image> image, float height) {
  node().scale = Vec3(1);
  Sprite& sprite = node().Require<Sprite>();
  // This has to read the height before `image` is moved from below. A picture 3414 pixels high,
  // shown 10 units high, gets 341.4 pixels to a unit.
  if (image) sprite.pixels_per_unit = image->height / height;
  sprite.image = std::move(image);
}

void QRCard::DebugPreview(std::shared_ptr<const Image> image) {
  node().Require<Sprite>().image = std::move(image);
}

std::shared_ptr<const Image> QRCard::image() const {
  const Sprite* sprite = node().Get<Sprite>();
  return sprite ? sprite->image : nullptr;
}

}  // namespace quorin
