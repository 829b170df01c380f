/*
 * Checks the drawn and packaged artwork: icons, digits and the game's name. A slip in path data
 * tends to move the bounding box, change the number of contours or make lines cross, so those are
 * what the tests measure. The fixture adds a check of the log to each of them, and Packaged reads
 * the files that are parsed within a test.
 */
#include <string>

#include "base/files.h"
#include "base/log.h"
#include "base/resources.h"
#include "outline_matchers.h"
#include "outlines/icons.h"
#include "outlines/svg_cache.h"
#include "outlines/svg_font.h"
#include "outlines/svg_map.h"

namespace quorin::Pathes {
namespace {

using testing::SizeIs;

/// A slip in path data is only logged, so any log line fails these tests.
class Artwork : public testing::Test {
 protected:
  // Runs after the test body and before log_ is destroyed, so it sees what was logged during the
  // whole test.
  ~Artwork() override { EXPECT_THAT(log_.lines(), testing::IsEmpty()); }

  static std::string Packaged(std::string_view name) {
    std::error_code error;
    const std::string text = ReadFile(ResourcePath(name), error, kMaxSmallFileBytes);
    // ASSERT cannot be used in a function that returns a value, so a failed read is reported and
    // the test goes on.
    EXPECT_FALSE(error) << name;
    return text;
  }

 private:
  LogCapture log_;
};

TEST_F(Artwork, StoredIconsKeepTheirExtents) {
  const struct {
    const char* name;
    PathSet outline;
    std::size_t contours;
    Point2D min, max;
  } icons[] = {
      {"note", NoteIcon(true, 100), 1, {-24, -39.59}, {23.7, 38.29}},
      {"speaker", SpeakerIcon(true, 100), 3, {-43.49, -34.97}, {43.18, 33.38}},
      {"silence", SpeakerIcon(false, 100), 3, {-36.75, -36.97}, {36.66, 36.38}},
      {"heart", Heart(100), 1, {-38.58, -35.71}, {38.27, 35.63}},
      {"undo", undo(100), 1, {-38.69, -39.31}, {38.07, 38.89}},
      {"undo2", undo2(100), 1, {-38, -25.5}, {38.99, 25.89}},
      {"bubble", Discord(256), 3, {-127.95, -70.17}, {127.99, 128}},
      {"wheel", Steam(100), 4, {-50, -49.83}, {49, 49.36}},
      {"globe", Globe(100), 17, {-39.58, -40.15}, {39.27, 38.66}},
  };
  for (const auto& [name, outline, contours, min, max] : icons) {
    SCOPED_TRACE(name);
    EXPECT_THAT(outline, SizeIs(contours));
    EXPECT_THAT(outline, Spans(min, max));
    EXPECT_TRUE(IsFreeOfCrossings(outline));
  }
}

TEST_F(Artwork, SvgIconsAreCentredInTheirSquare) {
  const struct {
    const char* name;
    // Held as a function, so that the icon is drawn inside the loop, where the trace already names
    // it.
    PathSet (*draw)(float);
    std::size_t contours;
  } icons[] = {
      {"cup", LeaderboardCup, 5}, {"achievements", Achievements, 3},
      {"export", exportPath, 2},  {"reset", resetPath, 2},
      {"star", StarPath, 1},      {"envelope", EnvelopePath, 4},
      {"trash", TrashPath, 5},    {"off", PowerOff, 2},
      {"letter", Letter, 3},      {"tutorial", Tutorial, 2},
      {"back", BackArrow, 1},
  };
  for (const auto& [name, draw, contours] : icons) {
    SCOPED_TRACE(name);
    const PathSet icon = draw(100);
    const Bounds bounds = GetBounds(icon);
    EXPECT_THAT(icon, SizeIs(contours));
    EXPECT_TRUE(IsFreeOfCrossings(icon));
    // Centred only roughly: the middle may lie up to 6 off at a size of 100.
    EXPECT_LT(Euclid::Length(bounds.center()), 6);
    EXPECT_THAT(bounds.width(), testing::AllOf(testing::Gt(50), testing::Le(100)));
  }
  const Point2D drawn = SvgCache::GetPath(SvgCache::Symbol::export_)[0][0];
  // Moves the drawing to the origin and turns its y axis over. A point drawn at (50, 55) lands on
  // (0, 0).
  EXPECT_THAT(exportPath(100)[0][0], IsAt(drawn.x - 50, 55 - drawn.y));
}

TEST_F(Artwork, OverlaysCancelWhatTheyCover) {
  EXPECT_TRUE(Covers(NoteIcon(true, 100), {0, 0}));
  EXPECT_FALSE(Covers(NoteIcon(false, 100), {0, 0}));
  // The note itself reaches only to x = -24, so whatever covers this point belongs to the overlay.
  EXPECT_TRUE(Covers(NoteIcon(false, 100), {-30, 30}));

  // Nothing of the wheel at half size sticks out of the heart. Its 4 contours therefore stay whole
  // and make 5 with the heart's own.
  EXPECT_TRUE(Clipping::Difference(Steam(50), Heart(100), Clipping::kFine).empty());
  EXPECT_THAT(SteamHeart(100), SizeIs(5));
}

TEST_F(Artwork, EveryDigitOfBothFontsFitsItsBox) {
  using GlyphHelper::Font;
  for (const Font& font : {Font::F(), SvgFont::LoadSvg(Packaged("OldNumbers.svg")).value()}) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      SCOPED_TRACE(digit);
      const GlyphHelper::Glyph& glyph = font.glyphs.at(digit);
      const auto [min, max] = GetBounds(glyph.path);
      // Takes the further of the two sides, since the glyph is placed around the origin and must
      // fit half the box either way.
      EXPECT_LT(std::max(-min.x, max.x), glyph.size.x / 2);
      EXPECT_LT(std::max(-min.y, max.y), font.size / 2);
      // Catches a digit that fits merely because it came out far too small.
      EXPECT_GT(max.y - min.y, font.size / 2);
      EXPECT_TRUE(IsFreeOfCrossings(glyph.path));
    }
  }
}

TEST_F(Artwork, TheNameFitsItsDocument) {
  const CardSheet name = SvgMap::LoadSvg(Packaged("QuorinName.svg")).value();
  for (const Card& stroke : name.map.cards) {
    const auto [min, max] = GetBounds(stroke.shape.path);
    // Half of the line's width lies outside the path on each side. A reach of 40 with a line of 2
    // needs a width of 82.
    EXPECT_LE(2 * std::max(-min.x, max.x) + stroke.shape.lineWidth, name.size.x);
    EXPECT_LE(2 * std::max(-min.y, max.y) + stroke.shape.lineWidth, name.size.y);
  }
}

}  // namespace
}  // namespace quorin::Pathes
