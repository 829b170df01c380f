#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "geometry/path.h"

namespace quorin::GlyphHelper {

/// The outline of one character.
struct Glyph {
  char name = 0;
  /// The advance and the height.
  Point2D size;
  /// Around the centre of the advance box, y up.
  PathSet path;

  Glyph Scaled(float scale) const;
};

/// Sets numbers as outlines, so that they can be filled, cut out and animated like any shape.
struct Font {
  Font(float size, std::map<char, Glyph> glyphs);
  /// Of two glyphs for one character the later one counts.
  Font(float size, const std::vector<Glyph>& glyphs);

  /// The packaged digits if start-up has read them, else the built-in ones.
  static const Font& Default();
  /// The built-in digits.
  static Font F();
  /// The default font at another size. The packaged digits keep that size from then on.
  static Font OfSize(float size);

  /// One line, centred on the origin. Characters without a glyph take no room.
  PathSet Text(std::string_view text) const;
  /// The same, as if the font's size were `fontSize`.
  PathSet Text(std::string_view text, float fontSize) const;

  void ScaleTo(float fontSize);
  /// None for a font without glyphs.
  std::optional<Glyph> randomGlyph() const;

  /// The nominal height, in the units of the outlines.
  float size;
  std::map<char, Glyph> glyphs;

  /// The packaged digits; set at start-up.
  static std::optional<Font> svg;
};

}  // namespace quorin::GlyphHelper
