/*
 * Turns each path of a parsed SVG into one glyph, the document giving the cell size that all
 * glyphs share.
 */
#include "outlines/svg_font.h"

#include <stdexcept>

#include "outlines/svg_document.h"

namespace quorin::SvgFont {

std::optional<GlyphHelper::Font> LoadSvg(std::string_view rawSvgText) {
  const auto document = SvgDocument::Parse(rawSvgText, {60, 100});
  if (!document) return std::nullopt;

  std::vector<GlyphHelper::Glyph> glyphs;
  for (const auto& path : document->paths) {
    const std::string& id = path.Attribute("id");
    // `front` on an empty string is undefined behaviour, so an empty id has to stop here.
    if (id.empty()) throw std::runtime_error("SVG glyph has an empty id");
    glyphs.push_back(
        {id.front(), {document->size.x, document->size.y}, document->Outline(path.Attribute("d"))});
  }
  return GlyphHelper::Font(document->size.y, glyphs);
}

}  // namespace quorin::SvgFont
