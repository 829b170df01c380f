/*
 * Turns strings into centred glyph outlines and chooses between two sources of digits. Default
 * prefers `svg` once it is set and otherwise builds the digits of F a single time; OfSize starts
 * from whichever Default returns. Glyph outlines and `size` describe the same scale, so they have
 * to change together, as in ScaleTo.
 */
#include "outlines/font.h"

#include <iterator>
#include <random>
#include <utility>

#include "geometry/path_transforms.h"
#include "outlines/digit_artwork.h"
#include "outlines/primitives.h"
#include "outlines/svg_path.h"

namespace quorin::GlyphHelper {

Glyph Glyph::Scaled(float scale) const {
  return {name, {size.x * scale, size.y * scale}, Pathes::ScaledPaths(path, scale)};
}

std::optional<Font> Font::svg;

Font::Font(float size, std::map<char, Glyph> glyphs) : size(size), glyphs(std::move(glyphs)) {}

Font::Font(float size, const std::vector<Glyph>& glyphs) : size(size) {
  for (const Glyph& glyph : glyphs) this->glyphs[glyph.name] = glyph;
}

const Font& Font::Default() {
  if (svg) return *svg;
  static const Font built_in = F();
  return built_in;
}

Font Font::F() {
  std::vector<Glyph> digits;
  // The artwork carries no names: its order gives them, starting at '0'. All digits get the same
  // advance.
  for (char name = '0'; const std::string_view data : DigitArtwork::kDigits) {
    digits.push_back({name++, {DigitArtwork::kAdvance, 0}, SvgFont::ParseSvgPathData(data)});
  }
  Font font(DigitArtwork::kUnitsPerSize, digits);
  font.ScaleTo(10);
  return font;
}

Font Font::OfSize(float size) {
  Font font = Default();
  font.ScaleTo(size);
  // This assignment changes what Default returns, also for callers that already hold its
  // reference.
  if (svg) svg = font;
  return font;
}

PathSet Font::Text(std::string_view text) const {
  std::vector<const Glyph*> line;
  float x = 0;
  for (const char character : text) {
    if (const auto found = glyphs.find(character); found != glyphs.end()) {
      line.push_back(&found->second);
      // The line starts half its total advance left of the origin. Two glyphs with advance 6 start
      // at x = -6 and have their centres at -3 and 3.
      x -= static_cast<float>(found->second.size.x) / 2;
    }
  }
  PathSet outline;
  for (const Glyph* glyph : line) {
    const float advance = glyph->size.x;
    const auto place = AffineTransform::Translate(x + advance / 2, 0);
    for (const Path2D& contour : glyph->path) {
      outline.push_back(Pathes::TransformedBy(contour, place));
    }
    x += advance;
  }
  return outline;
}

PathSet Font::Text(std::string_view text, float fontSize) const {
  return Pathes::ScaledPaths(Text(text), fontSize / size);
}

void Font::ScaleTo(float fontSize) {
  // The factor needs the old size, so `size` is updated after the loop.
  for (auto& [name, glyph] : glyphs) glyph = glyph.Scaled(fontSize / size);
  size = fontSize;
}

std::optional<Glyph> Font::randomGlyph() const {
  // Without this check, size() - 1 below would wrap around, as the distribution includes its upper
  // bound.
  if (glyphs.empty()) return std::nullopt;
  std::random_device random;
  std::uniform_int_distribution<std::size_t> index(0, glyphs.size() - 1);
  return std::next(glyphs.begin(), index(random))->second;
}

}  // namespace quorin::GlyphHelper
