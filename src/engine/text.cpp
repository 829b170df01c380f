/*
 * Lays a text out as an image and queues that image as one upright quad. Whenever a layout is
 * needed, a complete request is built from the current fields, the selected language and the
 * camera's scale, and the shaper runs only if that request differs from the last one. Setters and
 * public fields therefore need not announce a change: it takes effect at the next draw or
 * measurement.
 */
#include "engine/text.h"

#include <glm/common.hpp>

#include "engine/draw_list.h"
#include "engine/engine.h"

namespace quorin {

const std::string& Text::text() const {
  return is_key_ ? engine().string_tables().Lookup(content_) : content_;
}

void Text::set_text(std::string text) {
  content_ = std::move(text);
  is_key_ = false;
}

void Text::set_key(std::string key) {
  content_ = std::move(key);
  is_key_ = true;
}

std::optional<std::string> Text::key() const {
  return is_key_ ? std::optional(content_) : std::nullopt;
}

const ShapedText& Text::Shaped() {
  const float pixels_per_unit = camera().PixelsPerUnit();
  const Vec2 inset(margins.left + margins.right, margins.top + margins.bottom);
  // At least one pixel each way, even if the margins exceed the node: a width of 2 with margins of
  // 3 gives -1 unit, hence 1 pixel.
  const Vec2 box = glm::max(glm::round((node().size() - inset) * pixels_per_unit), Vec2(1));
  TextRequest request{.text = text(),
                      .font = font,
                      .language = language.value_or(engine().string_tables().selected()),
                      .font_size = font_size * pixels_per_unit,
                      .box_width = static_cast<int>(box.x),
                      .box_height = static_cast<int>(box.y),
                      .align = align,
                      .from_top = from_top,
                      .bold = bold,
                      .right_to_left = right_to_left};
  // An empty `request_` differs from any request, so the first call shapes.
  if (request != request_) {
    shaped_ = engine().platform().text_shaper.Shape(request);
    request_ = std::move(request);
  }
  return shaped_;
}

float Text::RenderedWidth() { return Shaped().width / camera().PixelsPerUnit(); }

void Text::Draw(DrawList& list, const Mat4& to_screen) {
  const ShapedText& shaped = Shaped();
  if (!shaped.image) return;

  const Vec2 box_corner = node().size() * Vec2(-0.5f, 0.5f) + Vec2(margins.left, -margins.top);
  const Vec2 center = Vec2(to_screen[3]) / to_screen[3].w;
  // World y points up and screen y down, hence the flip. For a node of 4 by 2 without margins at
  // 100 pixels per unit, the corner (-2, 1) lands at (-200, -100) from the centre.
  const Vec2 top_left = glm::round(center + box_corner * Vec2(1, -1) * camera().PixelsPerUnit()) +
                        Vec2(shaped.left, shaped.top);
  const Vec2 across(shaped.image->width, 0);
  const Vec2 down(0, shaped.image->height);
  list.Add(shaped.image, {top_left, top_left + across, top_left + across + down, top_left + down},
           color);
}

}  // namespace quorin
