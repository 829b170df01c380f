#pragma once

#include <optional>
#include <string_view>

#include "outlines/font.h"

namespace quorin::SvgFont {

/// Reads a monospaced font: the document's size is that of every glyph, and each path draws the
/// first character of its id. None for a document without a root element; throws
/// `std::runtime_error` for one that is malformed or lacks an attribute.
std::optional<GlyphHelper::Font> LoadSvg(std::string_view rawSvgText);

}  // namespace quorin::SvgFont
