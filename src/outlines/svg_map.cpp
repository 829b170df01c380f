/*
 * Turns the paths of an SVG into the cards of one map, each with its outline and stroke width.
 */
#include "outlines/svg_map.h"

#include <algorithm>

#include "outlines/svg_document.h"
#include "outlines/svg_path.h"

namespace quorin::SvgMap {

std::optional<CardSheet> LoadSvg(std::string_view rawSvgText) {
  const auto document = SvgDocument::Parse(rawSvgText, {100, 100});
  if (!document) return std::nullopt;

  Map map{std::max(document->size.x, document->size.y)};
  for (const auto& path : document->paths) {
    const std::string& data = path.Attribute("d");
    // A width such as "2px" does not parse, so its path gives no card; an absent attribute throws
    // instead.
    if (const auto width = SvgFont::ParseNumber(path.Attribute("stroke-width"))) {
      map.cards.emplace_back(Shape(Shape::kUnstyled, kClear, document->Outline(data), *width));
    }
  }
  if (map.cards.empty()) return std::nullopt;
  return CardSheet{map, document->size};
}

}  // namespace quorin::SvgMap
