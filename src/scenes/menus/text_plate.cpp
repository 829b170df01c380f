/*
 * Keeps a background-coloured rectangle behind a text, fitted late in each frame to the image the
 * text was shaped into. Without an image the plate turns clear and keeps its last place.
 */
#include "scenes/menus/text_plate.h"

#include "drawing/shape_extension.h"
#include "engine/camera.h"
#include "outlines/primitives.h"

namespace quorin {
namespace {

/// Just above the stars.
constexpr int kOrder = 1;
constexpr float kPadding = 0.16f;

}  // namespace

void TextPlate::AddBelow(const Node& root) {
  for (Text* text : root.FindAll<Text>(Among::kAll)) text->node().Add<TextPlate>(*text);
}

// The square measures 1 by 1, so its scale is its size in units.
TextPlate::TextPlate(Node& node, Text& text)
    : Component(node),
      text_(text),
      plate_(ShapeExtension::AddFastPolygone(node, Pathes::ToVector2(Pathes::Rect({1, 1})), kClear,
                                             kOrder)) {}

void TextPlate::OnLateFrame() {
  const ShapedText& shaped = text_.Shaped();
  plate_.color = shaped.image ? camera().background : kClear;
  if (!shaped.image) return;

  const float pixel = 1 / camera().PixelsPerUnit();
  const Vec2 size = Vec2(shaped.image->width, shaped.image->height) * pixel;
  // Measured from the node's top left corner with y downwards, then turned into an offset from the
  // centre with y upwards. In a 4 by 1 node, an image of 2 by 0.5 in that corner has its centre at
  // (1, 0.25), which becomes (-1, 0.25).
  const Vec2 from_top_left = Vec2(text_.margins.left, text_.margins.top) +
                             Vec2(shaped.left, shaped.top) * pixel + size / 2.0f;
  plate_.node().position = Vec3((from_top_left - node().size() / 2.0f) * Vec2(1, -1), 0);
  plate_.node().scale = Vec3(size + 2 * kPadding, 1);
}

}  // namespace quorin
