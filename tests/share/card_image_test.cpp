/*
 * Checks the picture of a puzzle that players share, from the drawing of single pixels to reading
 * the puzzle back out of a saved file. RenderCard draws a target map, a start map and a QR code
 * that carries the level. The round trips export a sample puzzle, write it as PNG and as a smaller
 * JPG, and compare the level read from each with the one that was drawn. An external decoder
 * confirms the code, so that an error shared by our own writer and reader cannot hide.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/log.h"
#include "engine/sprite.h"
#include "imaging/image_files.h"
#include "share/card_photo.h"
#include "share/pixel_filters.h"
#include "share/qr_card.h"
#include "share/texture_export.h"
#include "support/geometry_matchers.h"
#include "support/rendered_test.h"
#include "support/sample_puzzle.h"

namespace quorin {
namespace {

using namespace TextureExportExtension;

// Trips refer to these two lists by index, and the indexes appear in the names of the tests.
constexpr Card::Form kForms[] = {Card::Form::tetragon, Card::Form::hexagon, Card::Form::octagram};
constexpr ColorScheme kSchemes[] = {ColorScheme::defaultScheme,   ColorScheme::hexagonScheme,
                                    ColorScheme::whiteOnBlack,    ColorScheme::blackOnWhite,
                                    ColorScheme::octagram4Scheme, ColorScheme::octagram8Scheme};

class CardImage : public RenderedTest {
 protected:
  // The logo is shared state that a test may clear or damage, so it is loaded anew for each one.
  CardImage() { LoadNameLogo(); }
};

TEST_F(CardImage, HasEverythingInItsPlace) {
  // The lower half of the square, shown; the tray gets it hidden.
  const Card piece(4, Card::Form::tetragon, Tetragon().getShape({0, 16, 24}, 310), true);
  Map start{320, {piece}};
  // The two maps differ in this flag alone, so a dimmed piece in the tray shows that the tray was
  // drawn from the start map.
  start.cards[0].visible = false;
  const ColorScheme scheme = ColorScheme::blackOnWhite;
  const Image card = *QRCard::RenderCard(kExportCardSize, {320, {piece}}, start, scheme, "text");
  ASSERT_EQ(std::pair(card.width, card.height), std::pair(1920, 3414));

  constexpr int kInk = 0, kPaper = 255, kDimmed = 107;
  const struct {
    const char* name;
    int x, y, gray;
  } spots[] = {
      {"frame", 3, 1000, kInk},
      {"inside the frame", 4, 1000, kPaper},
      {"rounded corner", 1900, 3394, kInk},
      {"left ring", 240, 98, kInk},
      {"right emblem", 1680, 130, kInk},
      {"its pencils", 1700, 260, kPaper},
      {"above the code", 751, 429, kPaper},
      {"first pixel of the code", 751, 430, kInk},
      {"last pixel of the code", 1168, 847, kInk},
      {"beside the code", 1169, 847, kPaper},
      {"outer rim", 960, 939, kInk},
      {"gap in the rim", 960, 955, kPaper},
      {"inner rim", 960, 984, kInk},
      {"upper half of the board", 960, 1700, kPaper},
      {"tip of the piece", 960, 2370, kInk},
      {"past that tip", 960, 2382, kPaper},
      {"piece in the tray", 960, 2980, kDimmed},
  };
  for (const auto& [name, x, y, gray] : spots) EXPECT_EQ(card.at(x, y).r, gray) << name;
}

TEST_F(CardImage, ASolvedCardHasNoCodeAndCanBeShown) {
  const SamplePuzzle puzzle(Card::Form::hexagon, 3, ColorScheme::hexagonScheme);
  const auto image = QRCard::RenderCard(kSolvedCardSize, puzzle.Target(), puzzle.Target(),
                                        puzzle.scheme, kNoLevelCode);
  ASSERT_EQ(std::pair(image->width, image->height), std::pair(1280, 2276));
  const PixelRect square = CardCodeSquare(image->width, image->height).value();
  // The place where the code would be must hold nothing but background, to the last pixel.
  EXPECT_TRUE(ImageLoadExtension::GetPixelsInRect(*image, square) ==
              Image(square.width, square.height, ToColor32(puzzle.scheme.backgroundColor)));

  QRCard& card = scene().root().AddChild("QRCard").Add<QRCard>();
  card.Show(image, 8);
  EXPECT_EQ(card.image(), image);
  // The second argument of Show is a height in units: 2276 pixels over 8 units make 284.5 pixels
  // per unit.
  EXPECT_EQ(card.node().Get<Sprite>()->pixels_per_unit, 2276 / 8.0f);
}

TEST_F(CardImage, DoesWithoutALogoButNotWithoutItsCode) {
  const auto drawn = [] {
    // Counting the pieces of the drawing is enough to see whether the logo was added, without
    // rendering it.
    return QRCardBuilder(kSolvedCardSize, {320}, {320}, {}, kNoLevelCode).resultMap().cards.size();
  };
  const std::size_t with_logo = drawn();
  SvgMap::quorinNameSvg.reset();
  const std::size_t without_logo = drawn();
  EXPECT_LT(without_logo, with_logo);
  // A logo that cannot be parsed is left out like a missing one, and the card is still drawn.
  SvgMap::quorinNameSvg = "<svg";
  EXPECT_EQ(drawn(), without_logo);

  const LogCapture log;
  // A QR code holds at most 2,953 bytes, so 5,000 letters cannot fit, and the result is empty
  // instead of a card without its code.
  EXPECT_FALSE(QRCard::RenderCard({}, {320}, {320}, {}, std::string(5000, 'x')));
}

// Form and scheme are indexes into kForms and kSchemes, while cards is a real count from 1 to 12.
struct Trip {
  int form;
  int cards;
  int scheme;
};

std::string TripName(const testing::TestParamInfo<Trip>& info) {
  return fmt::format("Form{}Cards{}Scheme{}", info.param.form, info.param.cards, info.param.scheme);
}

/// Twelve trips that meet every form, number of cards and scheme; with QUORIN_FULL_SWEEP in the
/// environment, all their combinations.
std::vector<Trip> Trips() {
  // Being set is what counts, so even an empty value of the variable turns the full sweep on.
  const bool all = std::getenv("QUORIN_FULL_SWEEP");
  std::vector<Trip> trips;
  for (int cards = 1; cards <= 12; ++cards) {
    for (int form = 0; form < std::ssize(kForms); ++form) {
      for (int scheme = 0; scheme < std::ssize(kSchemes); ++scheme) {
        // One trip for each number of cards: 1 card gives form 0 and scheme 0, 12 cards give form
        // 2 and scheme 5. The form changes with every card and the scheme with every second one.
        // The full sweep has 12 * 3 * 6 = 216 trips.
        if (all || (form == (cards + 2) % 3 && scheme == (cards - 1) / 2)) {
          trips.push_back({form, cards, scheme});
        }
      }
    }
  }
  return trips;
}

class CardRoundTrip : public CardImage, public testing::WithParamInterface<Trip> {
 protected:
  void ExpectPuzzleIn(const std::filesystem::path& file) {
    SCOPED_TRACE(file.filename());
    const LogCapture log;
    // An unreadable card or text makes value() throw, which fails the test before anything is
    // compared.
    const Level level = LevelOfCardText(ReadCard(file).value()).value();
    const Map target = puzzle.Target();
    const Map start = level.GetRestoredMap();
    // The loop uses one index for both maps, so it must not start unless they have the same number
    // of cards.
    ASSERT_EQ(level.map.cards.size(), target.cards.size());
    for (std::size_t i = 0; i < target.cards.size(); ++i) {
      const Card& read = level.map.cards[i];
      const Card& made = target.cards[i];
      EXPECT_EQ(std::tie(read.form, read.sides, read.visible),
                std::tie(made.form, made.sides, made.visible));
      EXPECT_THAT(read.shape.path, IsOutline(made.shape.path));
      // The level holds the solved positions, and the start is worked out from it, so both are
      // compared with the puzzle.
      EXPECT_THAT(start.cards[i].shape.path, IsOutline(puzzle.start.cards[i].shape.path));
    }
    // Colours are compared in their 8-bit form, the precision in which a picture holds them.
    EXPECT_EQ(ToColor32(level.embededScheme.value().backgroundColor),
              ToColor32(puzzle.scheme.backgroundColor));
  }

  /// What a decoder that shares no code with ours reads. It knows only dark codes on light.
  std::string ZbarText(const Image& card) {
    const Image crop = ImageLoadExtension::GetPixelsInRect(card, {600, 340, 720, 590});
    EXPECT_FALSE(WritePng(home / "plain.png", crop));
    // Some schemes draw a light code on a dark ground, which this decoder misses, so it gets the
    // negative as well.
    EXPECT_FALSE(WritePng(home / "inverted.png", ImageLoadExtension::inverted(crop)));
    const std::string command = fmt::format(
        "cd '{}' && zbarimg -q --raw --nodbus -Sdisable -Sqrcode.enable plain.png inverted.png "
        ">text",
        home.path().string());
    // A result of -1 means that no command could be started. When no code is found, the text stays
    // empty and the caller's comparison fails.
    EXPECT_NE(std::system(command.c_str()), -1);
    std::error_code error;
    const std::string lines = ReadFile(home / "text", error, kMaxSmallFileBytes);
    // Both pictures may be read and give a line each, so the first one is enough.
    return lines.substr(0, lines.find('\n'));
  }

  const SamplePuzzle puzzle{kForms[GetParam().form], GetParam().cards, kSchemes[GetParam().scheme]};
};

TEST_P(CardRoundTrip, ReadsBackAsItIsAndFromAMessenger) {
  const Image card = puzzle.Export(renderer());
  ASSERT_TRUE(WriteToFile(card, home / "card.png", Png));
  ExpectPuzzleIn(home / "card.png");
  // A messenger shrinks pictures and compresses them with loss, so the puzzle has to survive a JPG
  // held to 1080 by 1920 as well.
  ASSERT_TRUE(WriteToFile(card, home / "card.jpg", {TextureExportFiletype::JPG, 75, 1080, 1920}));
  ExpectPuzzleIn(home / "card.jpg");
  EXPECT_EQ(ZbarText(card), puzzle.Code());
}

INSTANTIATE_TEST_SUITE_P(, CardRoundTrip, testing::ValuesIn(Trips()), TripName);

}  // namespace
}  // namespace quorin
