/*
 * Lays out a number between two diamonds, and pairs it with a card form's outline of the same
 * diameter. The text is measured at the font's current size and then scaled, so the plate does not
 * depend on that size.
 */
#include "outlines/number_plate.h"

#include <algorithm>
#include <string>

#include "geometry/bounds.h"
#include "geometry/polygons.h"
#include "model/card_form.h"
#include "outlines/font.h"
#include "outlines/primitives.h"

namespace quorin {

PathSet Pathes::NumberPath(int n, float d) {
  const auto& font = GlyphHelper::Font::Default();
  const PathSet text = font.Text(std::to_string(n));
  const float text_width = GetBounds(text).width();
  const float height = 0.42f * d;
  const float diamond = 0.12507488f * height;
  const float room = 0.8f * d - 4 * diamond;
  // Short numbers are limited by height, long ones by width. For d = 100 the height is 42 and the
  // room about 59.
  const float scale = std::min(height / font.size, room / text_width);

  PathSet plate = ScaledPaths(text, scale);
  // The diamonds move out more slowly than the text grows: at the full width of 59 they stand at
  // about 37.7, while the text ends at 29.5.
  const float x = 0.2f * d + 0.3f * text_width * scale;
  for (const double side : {-x, x}) plate.push_back(Polygon(4, double{diamond}, {side, 0}, 0.0));
  return plate;
}

CardFormExtension::NumberPlate CardFormExtension::NumberPath(Card::Form form, int n,
                                                             float diameter) {
  return {Path(form, diameter), Pathes::NumberPath(n, diameter)};
}

}  // namespace quorin
