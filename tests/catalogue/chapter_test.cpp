/*
 * Tests the tables that describe chapters: the order of play, the keys that open them, their
 * forms, schemes and levels, and the palette that solved chapters open up. Where a chapter has no
 * entry, the lookup answers with a fallback and a log line instead of failing. Level identifiers
 * and the palette are tested on top of these tables.
 */
#include "catalogue/chapter.h"

#include <gmock/gmock.h>

#include <climits>
#include <unordered_set>

#include "base/log.h"
#include "catalogue/level_identifier.h"
#include "catalogue/the_game.h"

namespace quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Chapter, PlayOrderMeetsEveryKeyBeforeItsLock) {
  // The tutorial is put in by hand because it has no next chapter, so the walk has to start at the
  // tetragon.
  std::vector<Chapter> played = {Chapter::tutorial};
  for (std::optional chapter = Chapter::tetragon; chapter; chapter = chapter->nextChapter()) {
    // Each chapter needs exactly one key, and it must be among those already played. The chapter
    // itself is added only afterwards, so one that is its own key would fail.
    EXPECT_THAT(chapter->keysToUnlock(), ElementsAre(testing::AnyOfArray(played)));
    EXPECT_TRUE(TheGame::treePositions().contains(*chapter));
    played.push_back(*chapter);
  }
  EXPECT_THAT(played, ElementsAre(Chapter::tutorial, Chapter::tetragon, Chapter::hexagon36,
                                  Chapter::octagram8, Chapter::tetragonSame, Chapter::hexagonSame,
                                  Chapter::octagramSame));
  EXPECT_FALSE(Chapter::tutorial.nextChapter());
  EXPECT_FALSE(Chapter::hexagon.nextChapter());
}

TEST(Chapter, HasTheFormOfItsCards) {
  for (const auto& [chapter, form] : TheGame::chapterForm()) {
    // The form in the table has to agree with the cards in the chapter's last level.
    EXPECT_EQ(chapter.form(), chapter.mapNames().back().level().map.form()) << chapter.value;
  }
  EXPECT_EQ(Chapter::tutorial.form(), Card::Form::tetragon);
  EXPECT_EQ(Chapter::test.form(), Card::Form::octagram);
  EXPECT_EQ(Chapter::editor.form(), Card::Form::button);
}

TEST(Chapter, LogsWhatItLacksAndFallsBack) {
  const LogCapture log;
  // Having no keys or no levels is a regular answer for these two, so nothing may be logged.
  EXPECT_THAT(Chapter::tutorial.keysToUnlock(), IsEmpty());
  EXPECT_THAT(Chapter::editor.mapNames(), IsEmpty());
  EXPECT_EQ(Chapter::octagram8.scheme(), ColorScheme::octagram4Scheme);
  EXPECT_THAT(log.lines(), IsEmpty());

  // From here on each lookup misses its table and adds one line, in the order of the calls. The
  // chapter is matched by its exact spelling, so "Tetragon" is unknown.
  EXPECT_THAT(Chapter{"Tetragon"}.keysToUnlock(), IsEmpty());
  EXPECT_THAT(Chapter::heartHex.mapNames(), IsEmpty());
  EXPECT_EQ(Chapter::test.scheme(), ColorScheme::defaultScheme);
  // The tutorial has no emblem of its own and borrows that of the tetragon.
  EXPECT_EQ(Chapter::tutorial.Asterism(100).XORPath(), Chapter::tetragon.AsterismXorPath(100));
  EXPECT_THAT(log.lines(), ElementsAre("Undefined List<Chapter> keysToUnlock for Chapter(Tetragon)",
                                       "Undefined List<MapName> mapNames for Chapter(heartHex)",
                                       "Undefined ColorScheme scheme for Chapter(test)",
                                       "Undefined Map Astrerism() for Chapter(tutorial)"));
}

TEST(LevelIdentifier, ResolvesOnlyInsideItsChapter) {
  const LevelIdentifier last{58, Chapter::octagram8};
  EXPECT_EQ(last.GetMapName(), MapName::octagramOf8(58));
  EXPECT_EQ(last.GetLevel().value().map.cards, MapName::octagramOf8(58).level().map.cards);
  // The chapter's levels run from 1 to 58, so 0 and 59 are the nearest misses. The two extremes
  // would expose arithmetic that overflows before the range is checked.
  for (const int n : {INT_MIN, -1, 0, 59, INT_MAX}) {
    EXPECT_FALSE((LevelIdentifier{n, Chapter::octagram8}.GetLevel())) << n;
  }
  EXPECT_FALSE((LevelIdentifier{1, Chapter::editor}.GetMapName()));
}

TEST(TheGame, ThePaletteGrowsWithProgress) {
  std::unordered_set<Chapter> solved;
  // Reads the solved set by reference, so each insertion below changes what the next call deals.
  const auto palette = [&] {
    return TheGame::avaliablesCards(
        [&](const Chapter& chapter) { return solved.contains(chapter); });
  };
  EXPECT_THAT(palette(), IsEmpty());
  solved.insert(Chapter::tutorial);
  ASSERT_EQ(palette().size(), 4);
  // Every call deals new cards with new ids. The list is therefore stored below before its cards
  // are compared with each other.
  EXPECT_NE(palette()[0].id, palette()[0].id);
  solved.insert(Chapter::tetragon);
  EXPECT_EQ(palette().size(), 22);
  solved.insert(Chapter::octagram8);

  const std::vector<Card> cards = palette();
  ASSERT_EQ(cards.size(), 31);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_TRUE(cards[i].visible);
    // The cards are grouped by sides: 10 with four, 6 with six and the other 15 with eight.
    EXPECT_EQ(cards[i].sides, i < 10 ? 4 : i < 16 ? 6 : 8);
    if (i > 0) {
      // Strictly rising references mean that the palette is sorted and that no shape is offered
      // twice.
      EXPECT_LT(cards[i - 1].shape.reference, cards[i].shape.reference);
    }
  }
}

}  // namespace
}  // namespace quorin
