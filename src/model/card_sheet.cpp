/*
 * Lays out a map's cards as a sheet of small framed pictures, column by column around the origin.
 * Each card is scaled down, moved to its place and recoloured, with its frame added right after
 * it.
 */
#include <algorithm>
#include <cmath>

#include "base/list_extensions.h"
#include "model/card_form.h"
#include "model/map.h"
#include "model/tiles_pattern.h"

namespace quorin {
namespace {

// In diameters of a miniature.
constexpr float kPitch = 1.33f;
// The pitch is at least 1.33 diameters, so the outlines of neighbouring frames stay 0.21 or more
// apart, less the width of their lines.
constexpr float kFrameDiameter = 1.12f;
constexpr float kFrameWidth = 0.03f;

// How far frames and hidden cards fade into the background.
constexpr float kDimming = 0.42f;

Card Miniature(Card card, Color fill) {
  // Hidden cards are shown too; the caller tells them apart by a dimmed fill.
  card.visible = true;
  card.shape.strokeColor = kClear;
  card.shape.fillColor = fill;
  card.shape.lineWidth = 0;
  return card;
}

}  // namespace

CardSheet Map::minicards(float card_render_diameter, const ColorScheme& scheme) const {
  const float d = card_render_diameter;
  // Rounded up to a whole number: a diameter of 30 gives 39.9, so 40.
  const float pitch = std::ceil(d * kPitch);
  const auto shrink = AffineTransform::Scale(d / diameter);
  const Color dimmed = Lerp(scheme.outlineColor, scheme.backgroundColor, kDimming);
  const Shape frame(dimmed, kClear, CardFormExtension::Path(form(), d * kFrameDiameter),
                    d * kFrameWidth);
  // The middle of slot `i` in a row of `count` centred on zero. Three slots at a pitch of 40 lie
  // at -40, 0 and 40.
  const auto centered = [&](std::size_t i, std::size_t count) {
    return pitch * (i + 0.5f) - pitch * count / 2;
  };

  const auto columns =
      ListExtensions::ChunkedBy(cards, PatternExtension::tilesPattern(cards.size()));
  CardSheet sheet{.size = Vec2(pitch * columns.size(), 0)};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::vector<Card>& column = columns[i];
    // The height follows the longest column; shorter ones are centred beside it.
    sheet.size.y = std::max(sheet.size.y, pitch * column.size());
    for (std::size_t j = 0; j < column.size(); ++j) {
      const auto place =
          AffineTransform::Translate(centered(i, columns.size()), centered(j, column.size()));
      // Shrinking comes first, as otherwise the offset would be scaled down as well.
      sheet.map.cards.push_back(Miniature(column[j].TransformedBy(shrink.Concatenating(place)),
                                          column[j].visible ? scheme.outlineColor : dimmed));
      sheet.map.cards.emplace_back(frame.transformedBy(place));
    }
  }
  sheet.map.diameter = std::max(sheet.size.x, sheet.size.y);
  return sheet;
}

}  // namespace quorin
