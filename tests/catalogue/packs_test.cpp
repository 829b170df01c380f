/*
 * Tests the level packs: their numbering, the rows they are built from, the cards they deal, what
 * they keep between calls and how they refuse bad numbers. Levels are written back into the
 * notation of the tables so that they can be compared as text. The widest test holds the ready
 * silhouettes against the outlines computed from the levels. The last one covers the enumeration
 * of combinations.
 */
#include "catalogue/packs.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "base/list_extensions.h"
#include "base/log.h"
#include "catalogue/generated_levels.h"
#include "geometry/clipping.h"
#include "geometry/euclid.h"
#include "support/geometry_matchers.h"

namespace quorin {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

const auto kBuiltIn = {TutorialPack,  TetragonPack,    TetragonSamePack, Hexagon18Pack,
                       Hexagon36Pack, HexagonSamePack, OctagramPack,     OctagramSamePack};

/// The level's solution card by card, in the notation of the tables.
std::string Row(const Level& level) {
  std::string row;
  for (const Card& card : level.map.cards) {
    if (!row.empty()) row += ' ';
    const Card::Steps* restore = level.restoreTransformation.Find(card.id);
    EXPECT_EQ(card.visible, restore != nullptr);
    // "_" is a hidden card and "V" a visible one without steps. A number is the card's turn, and
    // the sign flips because the stored steps undo it: a first step of -2 is written as 2. A turn
    // by 0 is still a step, so it reads "0" and not "V".
    row += !restore ? "_" : restore->empty() ? "V" : std::to_string(-restore->front().value);
  }
  return row;
}

std::vector<int> Elements(const Level& level) {
  return ListExtensions::Map(level.map.cards,
                             [](const Card& card) { return card.shape.ElementIndex(); });
}

TEST(Packs, NumberTheirLevelsFromOne) {
  const auto count = [](auto pack) { return pack().mapNames().size(); };
  // The counts follow the order of kBuiltIn. Levels added to a pack change its number here and the
  // total of compared silhouettes further down.
  EXPECT_THAT(ListExtensions::Map(kBuiltIn, count), ElementsAre(3, 23, 42, 29, 29, 33, 58, 50));
  for (auto pack : kBuiltIn) {
    int n = 0;
    for (const MapName& address : pack().mapNames()) EXPECT_EQ(address.n, ++n);
  }
}

TEST(Packs, BuildTheRowOfTheirTable) {
  // Holds back the log lines these lookups may write, as they are not what is tested.
  const LogCapture quiet;
  const std::pair<const char*, const char*> cases[] = {
      {"tutorial:1", "2"},
      {"tutorial:2", "V 2"},
      {"tutorial:3", "V V _"},
      {"tetragon:8", "_ -2 _ V"},
      {"tetragon:18", "_ 1 1 0"},
      {"tetragonSame:34", "1 2 1 2 3 4"},
      {"hexagon:22", "V _ _ 1 V 1"},
      {"hexagon36:22", "V _ _ 1 V 1"},
      {"hexagonSame:24", "1 5 6 2 _ 4"},
      {"octagramOf8:55", "-2 1 _ _ 2 -1"},
      {"octagramSame:19", "5 4 10 11 _ _"},
      {"generated:1", "0 _ _ _ _ _ _"},
      {"generated:2", "1 _ _ _ _ _ _"},
      // The blank level 0, and the packs that repeat their last level.
      {"tetragon:0", "_ _ _ _"},
      {"hexagon36:0", "_ _ _ _ _ _"},
      {"tutorial:4", "V _ V _"},
      {"tetragon:24", "1 -1 0 2"},
      {"hexagon:30", "_ V 2 1 _ 2"},
      {"octagramOf8:2147483647", "0 3 _ _ 3 2"},
      {"generated:5", "1 _ _ _ _ _ _"},
  };
  for (const auto& [key, row] : cases) EXPECT_EQ(Row(MapName::FromKey(key).level()), row) << key;
}

TEST(Packs, DealTheirOwnCards) {
  const LogCapture quiet;
  // The two hexagon packs can have the same row, as at level 22 above, and still differ in the
  // cards they deal.
  EXPECT_THAT(Elements(TutorialPack().levels(3)), ElementsAre(0, 2, 3));
  EXPECT_THAT(Elements(Hexagon18Pack().levels(1)), ElementsAre(8, 9, 10, 11, 12, 13));
  EXPECT_THAT(Elements(Hexagon36Pack().levels(1)), Each(0));

  // Once the steps are applied, each card must lie exactly on its element. The area of the
  // difference is compared because it does not depend on how the outline's points are listed.
  const auto cards = OctagramSamePack().levels(23).GetRestoredMap().cards;
  const int elements[] = {0, 0, 1, 1, 5, 5};
  ASSERT_EQ(cards.size(), std::size(elements));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const PathSet& element = Octogram().shapes()[elements[i]].path;
    EXPECT_NEAR(AreaOfDifference(cards[i].shape.path, element), 0, 0.01) << i;
  }
}

TEST(Packs, RefuseANumberOutOfRangeAndStayUsable) {
  for (auto pack : kBuiltIn) {
    EXPECT_THROW(pack().levels(-1), std::out_of_range);
    EXPECT_THROW(pack().levels(INT_MIN), std::out_of_range);
  }
  // Packs differ at their ends: tetragon:0 is a blank level and hexagon:30 still gives one,
  // whereas these keys are refused. The imprint has to refuse the same numbers as the level.
  for (const char* key : {"hexagon36:30", "tetragonSame:0", "hexagonSame:34", "octagramSame:51"}) {
    const MapName address = MapName::FromKey(key);
    EXPECT_THROW(address.level(), std::out_of_range) << key;
    EXPECT_THROW(address.Imprint(), std::out_of_range) << key;
  }
  EXPECT_THROW(Generated(0), std::out_of_range);
  EXPECT_THAT([] { TetragonSamePack().levels(43); },
              ThrowsMessage<std::out_of_range>(
                  "no level 43 in \"tetragonSame\", which has levels 1 to 42"));
  // A refused number must not leave the pack in a state that spoils the next, valid request.
  EXPECT_EQ(Row(TetragonSamePack().levels(1)), "_ 0 _ 2 _ _");
}

TEST(Packs, KeepLevelsAndImprintsByTheNumberAskedFor) {
  const auto id = [](const LevelPack& pack, int n) { return pack.levels(n).map.cards[0].id; };
  // Equal card ids show that the level was kept and not dealt again. Number 24 lies past the 23
  // listed levels but is kept under its own number, so its cards are not those of 23.
  EXPECT_EQ(id(TetragonPack(), 23), id(TetragonPack(), 23));
  EXPECT_NE(id(TetragonPack(), 23), id(TetragonPack(), 24));
  // The tutorial is the exception: it deals new cards on each call.
  EXPECT_NE(id(TutorialPack(), 1), id(TutorialPack(), 1));
  EXPECT_EQ(&OctagramPack().Imprints(5)->counts, &OctagramPack().Imprints(5)->counts);
}

TEST(Packs, EverySilhouetteFromAGridIsThePictureOfItsTarget) {
  // Scattered over the board, clear of the grids' lines and independent of their centres.
  const auto probes = ListExtensions::Map(
      1, 100, [](int i) { return Euclid::AtCircle(Point2D(), 2.4 * i, 15.1 * std::sqrt(i)); });
  const auto sample = [&](const PathSet& outline) {
    // Only coverage is compared, so the two outlines may list their points differently and still
    // agree.
    return ListExtensions::Map(probes, [&](Point2D probe) { return Covers(outline, probe); });
  };
  int compared = 0;
  for (auto pack : kBuiltIn) {
    for (const MapName& address : pack().mapNames()) {
      const auto silhouette = address.CentroidXor();
      if (!silhouette) continue;
      EXPECT_FALSE(silhouette->empty()) << address.AsKey();
      EXPECT_EQ(sample(*silhouette), sample(address.level().map.XORPath())) << address.AsKey();
      ++compared;
    }
  }
  // Guards against a test that passes because it skipped too much. The packs list 267 levels, and
  // without the 3 of the tutorial and the 29 of the 18-point hexagons 235 are left.
  EXPECT_EQ(compared, 235);  // All but the tutorial and the 18-point hexagons.
}

TEST(Combos, CountUpTheTurnsAndChooseInOrder) {
  const auto text = [](const StepsByIndex& combo) {
    std::string written;
    for (const auto& [element, steps] : combo) {
      written += fmt::format("{}r{};", element, steps.at(1).value);
    }
    return written;
  };
  EXPECT_THAT(ListExtensions::Map(Combos({7, 3, 5}, 2, 2), text),
              ElementsAre("7r0;3r0;", "7r0;5r0;", "3r0;5r0;", "7r0;3r1;", "7r0;5r1;", "3r0;5r1;",
                          "7r1;3r0;", "7r1;5r0;", "3r1;5r0;", "7r1;3r1;", "7r1;5r1;", "3r1;5r1;"));
  // Two elements cannot be chosen from one, which gives an empty list and no error.
  EXPECT_THAT(Combos({7}, 2, 2), IsEmpty());
}

}  // namespace
}  // namespace quorin
