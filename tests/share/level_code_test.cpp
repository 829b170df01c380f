/*
 * Checks the binary code of a level in both directions: the bytes written for a map, its moves and
 * its colours, and the level read back from bytes. A regular code is a run of records, each a kind
 * byte, a length byte and that many bytes of content. The tests spell records in hex and join
 * them, and `Decode` wraps the result in Base64 as the reader expects. Refusals are checked by the
 * exact lines they leave in the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "base/base64.h"
#include "base/log.h"
#include "share/binary_level.h"
#include "share/binary_level_writer.h"

namespace quorin {
namespace {

using Step = Card::Transformation;
using testing::ElementsAre;

Bytes Hex(const std::string& text) {
  Bytes bytes;
  std::istringstream stream(text);
  // Reads into an int because extraction into a character type would take single characters
  // instead of hex numbers.
  for (int byte; stream >> std::hex >> byte;) bytes.push_back(byte);
  return bytes;
}

std::optional<Level> Decode(const std::string& hex) {
  return BinaryLevel::decode(Base64Helper::Encode(Hex(hex)));
}

std::string Repeated(const std::string& text, int count) {
  return count == 0 ? "" : text + Repeated(text, count - 1);
}

Card Piece(const Figure& figure, int element, Card::Form form, int sides) {
  return {sides, form, figure.shapes().at(element), false};
}

// One square card through lattice points 0, 5 and 9, shown and turned once; white on black.
const std::string kForms = "01 03 01 04 04 ";
// These constants end in a space so that they can be joined without two bytes running together.
const std::string kShape = "02 04 28 01 06 0A ";
const std::string kCards = "03 02 00 00 ";
const std::string kMoves = "04 04 00 01 00 01 ";
const std::string kScheme = "05 09 00 00 00 FF FF FF FF 00 00 ";
const std::string kPuzzle = kForms + kShape + kCards + kMoves;
constexpr char kText[] = "AQMBBAQCBCgBBgoDAgAABAQAAQABBQkAAAD/////AAA=";

TEST(Base64, TakesOnlyCanonicalText) {
  const std::pair<const char*, const char*> pairs[] = {
      {"", ""}, {"01", "AQ=="}, {"FB FF", "+/8="}, {"00 10 83", "ABCD"}};
  for (const auto& [hex, text] : pairs) {
    EXPECT_EQ(Base64Helper::Encode(Hex(hex)), text);
    EXPECT_EQ(Base64Helper::TryParse(text), Hex(hex));
  }
  // In "AR==" the bits left over after the one byte are not zero. The others have wrong padding,
  // white space, text after the padding, or the URL alphabet.
  for (const char* text : {"AR==", "AQ=", "AQ", "A Q==", "AQ==\n", "AQ==AQ==", "A===", "-_8="}) {
    EXPECT_FALSE(Base64Helper::TryParse(text)) << text;
  }
}

TEST(LevelCode, WritesTheKnownCode) {
  const Card card = Piece(Tetragon(), 2, Card::Form::tetragon, 4);
  const Map map{320, {card}};
  const StepsById moves = {{card.id, {Step::Visible(true), Step::Rotate(1)}}};
  const ColorScheme scheme{kBlack, kWhite, {1, 0, 0, 1}};
  EXPECT_EQ(BinaryLevel::encode(map, moves, scheme),
            Hex(kForms + "02 05 28 00 16 19 1E " + kCards + kMoves + kScheme));

  // No element of the square is a triangle, so the known code takes a table of its own.
  BinaryLevelWriter writer(map, moves, scheme, [](FigureCode, int) { return PointList{0, 5, 9}; });
  writer.build();
  const Bytes code = writer.dataAsArray();
  EXPECT_EQ(code, Hex(kPuzzle + kScheme));
  EXPECT_EQ(Base64Helper::Encode(code), kText);
}

TEST(LevelCode, ReadsTheKnownCode) {
  const Level level = BinaryLevel::decode(kText).value();
  ASSERT_EQ(level.map.cards.size(), 1u);
  const Card& card = level.map.cards[0];
  const Card start(4, Card::Form::tetragon, Tetragon().getShape({0, 5, 9}, 310), false, card.id);
  EXPECT_EQ(card, start.TransformedBy({Step::Visible(true), Step::Rotate(1)}));
  // The card arrives with its moves already applied, and the restoring steps lead back: a turn of
  // 1 is undone by -1.
  EXPECT_THAT(level.restoreTransformation.at(card.id), ElementsAre(Step::Rotate(-1)));
  // The code has no diameter record, so 320 is what the reader falls back on. Likewise the scheme
  // record holds three colours, and the fourth is filled in.
  EXPECT_EQ(level.map.diameter, 320);
  EXPECT_EQ(level.embededScheme,
            (ColorScheme{kBlack, kWhite, {1, 0, 0, 1}, {0.8f, 0.8f, 0.8f, 1}}));
}

TEST(LevelCode, SharesFormsAndShapesAndFoldsTheMoves) {
  const Card a = Piece(Hexagon18(), 2, Card::Form::hexagon, 6);
  const Card b = a.copyWithNewId();
  const Card c = Piece(Octogram(), 13, Card::Form::octagram, 8);
  const Card d = Piece(Hexagon18(), 2, Card::Form::circle, 6);
  const StepsById moves = {
      {d.id, {Step::Rotate(-1), Step::FlipSide(1), Step::Visible(true)}},
      {a.id, {Step::Visible(true), Step::Rotate(3), Step::Rotate(-1), Step::Visible(false)}}};
  const ColorScheme scheme{{0.5f, 1.2f, -0.1f, 0}, kWhite, kBlack};
  // Four cards need three forms and two shapes: `a` and `b` share both, while `d` shares only the
  // shape. Moves fold into one entry a card: turns add up, 3 - 1 = 2, the last visibility wins,
  // and the flip is left out. Cards without moves get no entry. Colours are clamped and lose their
  // alpha, so 0.5, 1.2, -0.1 become 80 FF 00.
  EXPECT_EQ(BinaryLevel::encode({320, {a, b, c, d}}, moves, scheme),
            Hex("01 09  01 06 06  02 08 08  00 00 06 "
                "02 04  3D 00 04 07 "
                "02 05  50 1C 1B 18 19 "
                "03 08  00 00  00 00  01 01  02 00 "
                "04 08  00 00 00 02  03 01 FF FF "
                "05 09  80 FF 00  FF FF FF  00 00 00"));
}

TEST(LevelCode, SaysWhyItRefusesACode) {
  const std::string no_cards = "Fail to generate cards";
  // A form with a zero in it keeps its place in the table: index 1 is refused, not passed on to
  // the form after it. A shape record does not count when it ends the code. The last case has 1 +
  // 85 cards of three points, 258 in all, over the limit of 256.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {kShape + kCards + kMoves, {"Zero forms"}},
      {"01 03 01 04 00 " + kShape + kCards + kMoves, {"Zero forms"}},
      {kForms + kCards + kMoves + kShape, {"Zero shapes"}},
      {kForms + kShape + kMoves, {"Zero cards"}},
      {kForms + kShape + kCards + "04 00", {"Zero transformations"}},
      {kForms + kShape + "03 04 00 00 00", {"Zero transformations"}},
      {kPuzzle + "00 04 00 00 01 36", {"Invalid diameter, 0, 310"}},
      {kPuzzle + "00 04 01 40 00 00", {"Invalid diameter, 320, 0"}},
      {"01 09 01 04 04 03 00 04 01 06 06 " + kShape + "03 02 01 00 " + kMoves,
       {"Invalid formIndex 1", no_cards}},
      {kForms + kShape + "03 02 00 05 " + kMoves, {"Invalid shapeIndex 5", no_cards}},
      {kForms + "02 03 28 01 06 " + kCards + kMoves, {"Invalid Path", no_cards}},
      {kForms + "02 04 29 01 06 0A " + kCards + kMoves, {no_cards}},
      {kForms + "02 00 " + kCards + kMoves, {no_cards}},
      {kPuzzle + Repeated(kCards, 85), {"Too many points"}},
  };
  // Taken by value, since the prefix is inserted into the reasons in place.
  for (auto [hex, reasons] : cases) {
    const LogCapture log;
    EXPECT_FALSE(Decode(hex)) << hex;
    for (std::string& reason : reasons) reason.insert(0, "BinaryLevelReader: ");
    EXPECT_EQ(log.lines(), reasons) << hex;
  }
}

TEST(LevelCode, TakesUpTo256Points) {
  // Four points on each of 64 cards make exactly 256.
  const std::string hex = kForms + "02 05 28 01 06 0A FF " + Repeated(kCards, 64) + kMoves;
  EXPECT_EQ(Decode(hex).value().map.cards.size(), 64u);
}

TEST(LevelCode, ReadsRecordsInAnyOrderAndSkipsStrangeOnes) {
  // The unknown record 09 must be skipped by its length, since its content looks like the start of
  // a forms record. The later moves replace the earlier ones for card 0: FF FE is -2, so the way
  // back is 2. The entry for card 9 addresses nothing and is ignored. Two schemes leave the level
  // with none.
  const Level level = Decode(kMoves + "09 02 01 03 " + kCards + kShape + "00 04 01 90 00 64 " +
                             kForms + "04 08 00 07 FF FE 09 01 00 00 " + kScheme + kScheme + "05")
                          .value();
  const Card& card = level.map.cards.at(0);
  EXPECT_EQ(level.map.diameter, 400);
  EXPECT_TRUE(card.visible);
  // 00 64 sets the diameter of the shapes to 100, so the leftmost point lies at -50, while 01 90
  // makes the map 400 wide.
  EXPECT_NEAR(card.shape.path[0][0].x, -50, 0.001);
  EXPECT_THAT(level.restoreTransformation.at(card.id), ElementsAre(Step::Rotate(2)));
  EXPECT_FALSE(level.embededScheme);
}

TEST(LevelCode, MovesAddressTheCardsThatAreLeft) {
  const LogCapture log;
  // The first of the three cards names form 7, which does not exist, and is dropped. Index 0 in
  // the moves then means the first card that remains.
  const Level level = Decode(kForms + kShape + "03 06 07 00 00 00 00 00 " + kMoves).value();
  ASSERT_EQ(level.map.cards.size(), 2u);
  EXPECT_TRUE(level.map.cards[0].visible);
  EXPECT_FALSE(level.map.cards[1].visible);
}

TEST(LevelCode, AShortLastEntryBorrowsFromWhatFollows) {
  // The record claims two bytes, but an entry takes four, so the turn is read from the 00 03
  // behind it.
  const Level level = Decode(kForms + kShape + kCards + "04 02 00 01 00 03").value();
  EXPECT_THAT(level.restoreTransformation.at(level.map.cards[0].id), ElementsAre(Step::Rotate(-3)));
}

TEST(LevelCode, ACutCodeIsALevelOnlyOnceItsMovesAreWhole) {
  const LogCapture log;
  const Bytes code = Hex(kPuzzle + kScheme);
  for (std::size_t size = 0; size < code.size(); ++size) {
    const auto level = BinaryLevel::decode(Base64Helper::Encode(ByteView(code).first(size)));
    // The first four records take 21 bytes. Cuts from 21 to 31 bytes still give a level, but
    // without the incomplete scheme.
    EXPECT_EQ(level.has_value(), size >= Hex(kPuzzle).size()) << size;
    EXPECT_FALSE(level && level->embededScheme) << size;
  }
}

}  // namespace
}  // namespace quorin
