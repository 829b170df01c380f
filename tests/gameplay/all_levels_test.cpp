/*
 * Plays chapters from their first level to their last and checks three states of a level: unsolved
 * at the start, solved with the right picture after its solution, and empty again once the history
 * is undone.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "support/geometry_matchers.h"
#include "support/playing.h"
#include "support/recording_player.h"

namespace quorin {
namespace {

struct ChapterCase {
  Chapter chapter;
  int levels;
};

class EveryLevel : public testing::TestWithParam<ChapterCase> {};

TEST_P(EveryLevel, IsCompletedByItsSolutionAndNotAtItsStart) {
  const LogCapture quiet;
  RecordingPlayer player;
  const LevelIdentifier first{1, GetParam().chapter};
  int played = 0;
  // nextModel returns null after the last level, which ends the loop.
  for (auto model = std::make_shared<Model>(first.GetLevel().value(), first, player); model;
       model = model->nextModel()) {
    SCOPED_TRACE(++played);
    EXPECT_TRUE(model->CheckMapCompletness(1));
    EXPECT_FALSE(model->completed());

    PlaySolution(*model);
    EXPECT_TRUE(IsSolved(*model));
    const PathSet drawn = model->VisibleMap().XORPath();
    EXPECT_LT(AreaOfDifference(drawn, model->GetPreviewPath()), 1);

    while (!model->history().empty()) model->Undo();
    EXPECT_FALSE(IsSolved(*model));
    EXPECT_TRUE(model->VisibleMap().cards.empty());
  }
  // Catches a chain that stops early or runs on past the chapter.
  EXPECT_EQ(played, GetParam().levels);
}

// The numbers are the levels in each chapter and must change with them. The chapter's value names
// the test, so it has to suit gtest's rules for names.
INSTANTIATE_TEST_SUITE_P(
    Chapters, EveryLevel,
    testing::Values(ChapterCase{Chapter::tutorial, 3}, ChapterCase{Chapter::tetragon, 23},
                    ChapterCase{Chapter::tetragonSame, 42}, ChapterCase{Chapter::hexagon, 29},
                    ChapterCase{Chapter::hexagon36, 29}, ChapterCase{Chapter::hexagonSame, 33},
                    ChapterCase{Chapter::octagram8, 58}, ChapterCase{Chapter::octagramSame, 50}),
    [](const auto& test) { return test.param.chapter.value; });

}  // namespace
}  // namespace quorin
