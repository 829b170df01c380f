/*
 * Feeds small hand-written SVG texts to the path parser, the drawing cache and the font and map
 * loaders, and compares what comes back with numbers worked out by hand. The parser tests also
 * capture the log, because a token it cannot use is reported there and parsing goes on. The two
 * loaders answer in three ways: a value, an empty optional when there is nothing to load, or an
 * exception for a faulty document.
 */
#include <stdexcept>
#include <string>

#include "base/log.h"
#include "outline_matchers.h"
#include "outlines/svg_cache.h"
#include "outlines/svg_font.h"
#include "outlines/svg_map.h"
#include "outlines/svg_path.h"

namespace quorin {
namespace {

using testing::ElementsAre;

std::string Document(const std::string& size, const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + size + ">" + body + "</svg>";
}

TEST(SvgPath, ReadsItsSubsetAndLogsTheRest) {
  // A case without a log expects silence, as its list is then empty. A refused token is skipped
  // alone, so in "M 1,2 L 3 4" the outline starts at the point of the L. Coordinates pass through
  // single precision: 378.683594 comes back as 378.68359375, the nearest float.
  const struct {
    const char* data;
    PathSet outline;
    std::vector<std::string> log;
  } cases[] = {
      {"M 0 0\r\nL +10 0  L -.5 10. Z", {{{0, 0}, {10, 0}, {-0.5, 10}}}},
      {"M 0 0 L 10 0 Z Z", {{{0, 0}, {10, 0}}, {}}},
      {"M 0 0 M 5 5 L 6 6", {{{0, 0}}, {{5, 5}, {6, 6}}}},
      {"M 378.683594 0", {{{378.68359375, 0}}}},
      {"M 1,2 L 3 4", {{{3, 4}}}, {"SVGMAP:1,2"}},
      {"m 1 2", {}, {"SVGMAP:m", "SVGMAP:1", "SVGMAP:2"}},
      {"L 1 2 3 4", {{{1, 2}}}, {"SVGMAP:3", "SVGMAP:4"}},
      {"M 1e3 5", {}, {"SVGMAP:1e3", "SVGMAP:5"}},
      {"C 1 2", {}, {"SVGMAP:1", "SVGMAP:2"}},
  };
  for (const auto& [data, outline, log] : cases) {
    // Made anew for each case, so that complaints do not carry over.
    const LogCapture capture;
    EXPECT_EQ(SvgFont::ParseSvgPathData(data), outline) << data;
    EXPECT_EQ(capture.lines(), log) << data;
  }
}

TEST(SvgPath, TakesOnlyPlainDecimals) {
  // The whole text has to be the number. A parser that stops at the first odd character would take
  // "2px", and the standard ones also take "inf" and "nan".
  for (const char* text : {"", "-", ".", "--1", "+-1", "1.2.3", "2px", " 1", "1\t", "inf", "nan"}) {
    EXPECT_EQ(SvgFont::ParseNumber(text), std::nullopt) << text;
  }
}

TEST(SvgPath, FlattensACurveFromTheCurrentPoint) {
  const Path2D curve = SvgFont::ParseSvgPathData("M 0 0 C 0 10 10 10 10 0").at(0);
  // The start and 16 steps. Point 8 is the middle, where the weights are 1, 3, 3 and 1 eighths: y
  // = (0 + 30 + 30 + 0) / 8 = 7.5.
  ASSERT_EQ(curve.size(), 17u);
  EXPECT_THAT(curve[8], IsAt(5, 7.5));
  EXPECT_THAT(curve.back(), IsAt(10, 0));
  // After Z the current point is still (8, 8), but it is not repeated in the new outline. Index 7
  // is therefore step 8 of 16, and 8 / 8 = 1.
  EXPECT_THAT(SvgFont::ParseSvgPathData("M 8 8 Z C 0 0 0 0 0 0").at(1).at(7), IsAt(1, 1));
}

TEST(SvgCache, SharesTheDrawingAndPlacesACopy) {
  using SvgCache::GetPath;
  using SvgCache::Symbol;
  EXPECT_EQ(&GetPath(Symbol::back), &GetPath(Symbol::back));
  EXPECT_THAT(GetPath(Symbol::back, 200, 100)[0][0], IsAt(-66.62348, -0.80927));
  EXPECT_TRUE(GetPath(Symbol{12}).empty());
}

TEST(SvgFont, CentresGlyphsAndKeepsTheLaterOfTwo) {
  // A glyph is keyed by the first character of its id, so "7b" replaces "7". The path of another
  // namespace is passed over. The origin moves to the middle and y turns upwards: (0, 0) in 20 by
  // 40 becomes (-10, 20).
  const auto font = SvgFont::LoadSvg(Document(
      "width='20' height='40'",
      "<path id='7' d='M 9 9'/><g><path id='7b' d='M 0 0'/></g><path xmlns='other' id='8' d=''/>"));
  ASSERT_TRUE(font);
  EXPECT_EQ(font->size, 40);
  ASSERT_EQ(font->glyphs.size(), 1u);
  EXPECT_THAT(font->glyphs.at('7').size, IsAt(20, 40));
  EXPECT_THAT(font->glyphs.at('7').path, ElementsAre(ElementsAre(IsAt(-10, 20))));
}

TEST(SvgFont, HasADefaultSizeAndAcceptsAPrefix) {
  const auto font = SvgFont::LoadSvg(
      "<s:svg xmlns:s='http://www.w3.org/2000/svg' width='2cm' height='5'>"
      "<s:path id='1' d='M 0 0'/></s:svg>");
  // One size with a unit is enough to drop both, so the plain height of 5 is not used either.
  EXPECT_EQ(font.value().size, 100);
  EXPECT_THAT(font->glyphs.at('1').size, IsAt(60, 100));
}

TEST(SvgFont, ReportsFaultyDocuments) {
  const std::string size = "width='1' height='1'";
  // Empty text is no font, but no fault.
  EXPECT_FALSE(SvgFont::LoadSvg(""));
  for (const std::string& text :
       {std::string("<svg"), Document("width='1'", ""), Document(size, "<path id='1'/>"),
        Document(size, "<path d=''/>"), Document(size, "<path id='' d=''/>")}) {
    EXPECT_THROW(SvgFont::LoadSvg(text), std::runtime_error) << text;
  }
}

TEST(SvgMap, MakesACardOfEachPathWithAPlainStrokeWidth) {
  const std::string size = "width='40' height='10'";
  const std::string with_unit = "<path d='M 1 1' stroke-width='2px'/>";
  const auto logo =
      SvgMap::LoadSvg(Document(size, with_unit + "<path d='M 0 0' stroke-width='1.5'/>"));
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->size, Vec2(40, 10));
  EXPECT_EQ(logo->map.diameter, 40);
  ASSERT_EQ(logo->map.cards.size(), 1u);
  // The path measured in px makes no card, so this is the second one. Its point moves from (0, 0)
  // to (0 - 20, 5 - 0).
  EXPECT_EQ(logo->map.cards[0].shape, Shape({1, 0, 0, 1}, kClear, {{{-20, 5}}}, 1.5f));

  EXPECT_FALSE(SvgMap::LoadSvg(Document(size, with_unit)));
  // A missing attribute throws, while a stroke width that is merely unreadable only skips the
  // path.
  for (const char* faulty : {"<path d=''/>", "<path stroke-width='2px'/>"}) {
    EXPECT_THROW(SvgMap::LoadSvg(Document(size, faulty)), std::runtime_error) << faulty;
  }
}

}  // namespace
}  // namespace quorin
