/*
 * Takes the game scene through a level's whole course: start-up, play, pause, solution and the
 * step to the next level or out of the scene. Most tests tap as a player would and then look at
 * the scene's name, the visible buttons and the model's history. Where the picture itself matters,
 * shots of the window are compared pixel by pixel. Puzzles of the editor end differently, on a
 * card that can be saved as an image, and those tests also look at the files written. Time matters
 * throughout, because buttons and tiles answer only in certain phases.
 */
#include "scenes/play/game_scene.h"

#include "imaging/image_files.h"
#include "scenes/common/sight_node.h"
#include "scenes/play/solved_card.h"
#include "services/developer_mode.h"
#include "services/my_settings.h"
#include "support/game_test.h"
#include "support/write_limit.h"

namespace quorin {
namespace {

using testing::HasSubstr;

class GameSceneTest : public GameTest {
 protected:
  Identifier FirstCard() { return model().level().map.cards.front().id; }

  void PauseAndTap(ShapeName icon) {
    TapButton(ShapeName::dot);
    TapButton(icon);
  }

  /// Leaves the first tutorial puzzle one tap short of its solution, as a level of `chapter`.
  void PlayAlmostSolved(const Chapter& chapter) {
    // The puzzle comes from the tutorial but carries the given chapter in its identifier, and that
    // decides what happens after the solution.
    Play(NewModel(MapName::tutorial(1).level(), {1, chapter}));
    TapTile(FirstCard());
    Turn(-1, By::kTaps);
  }

  /// How many pixels differ by more than a smoothed edge can.
  static int Differences(const Image& a, const Image& b) {
    int count = 0;
    // Both images must have the same size, since the loop runs over the pixels of the first. Green
    // stands for the whole pixel: a difference of 8 is let pass, 9 counts.
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
      count += std::abs(a.pixels[i].g - b.pixels[i].g) > 8;
    return count;
  }

  /// How many pixels stand alone in a field of one colour.
  static int Specks(const Image& image) {
    int count = 0;
    // The outermost pixels are left out because they lack some of the eight neighbours read below.
    for (int y = 1; y + 1 < image.height; ++y) {
      const Color32* pixel = &image.at(1, y);
      for (int x = 1; x + 1 < image.width; ++x, ++pixel) {
        // The left neighbour gives the colour of the field. A pixel equal to it is no speck;
        // otherwise the other seven neighbours must all have that colour.
        if (*pixel == pixel[-1]) continue;
        const int w = image.width;
        // Offsets run through the rows in memory: in an image 100 wide, 99 leads to the next row
        // and one column back.
        count += std::ranges::all_of(std::array{-w - 1, -w, -w + 1, 1, w - 1, w, w + 1},
                                     [&](int offset) { return pixel[offset] == pixel[-1]; });
      }
    }
    return count;
  }
};

TEST_F(GameSceneTest, NothingAnswersUntilTheStartUpIsOver) {
  Scenes::LoadGame(NewModel({1, Chapter::tetragon}));
  driver().Wait(2.5f);
  EXPECT_FALSE(Shows(ShapeName::dot));
  TapTile(FirstCard());
  EXPECT_TRUE(model().history().empty());
  // The start-up therefore ends between 2.5 and 2.7 after loading.
  driver().Wait(0.2f);
  EXPECT_TRUE(Shows(ShapeName::dot) && Shows(ShapeName::sight));
}

TEST_F(GameSceneTest, UndoIsOfferedWhileThereIsAMoveAndPauseShutsTheLevelOut) {
  Play(Chapter::tetragon, 20);
  EXPECT_FALSE(Shows(ShapeName::undo));
  TapTile(FirstCard());
  TapButton(ShapeName::dot);
  EXPECT_FALSE(Shows(ShapeName::undo) || Shows(ShapeName::sight));

  TapTile(FirstCard());  // Only resumes.
  EXPECT_FALSE(Shows("PauseNode"));
  // The one move is the tap before the pause; the tap that resumed has left no trace.
  EXPECT_EQ(model().history().size(), 1u);
  TapButton(ShapeName::undo);
  EXPECT_TRUE(model().history().empty());
  EXPECT_FALSE(Shows(ShapeName::undo));
}

TEST_F(GameSceneTest, TheStripStepsThroughTheChapterAndRestarts) {
  Play(Chapter::tetragon, 22);
  TapTile(FirstCard());
  // Each row starts from the level the row before has reached: 22 again, back to 21, then on to 22
  // and 23.
  for (const auto& [icon, n] : {std::pair{ShapeName::restartSolid, 22},
                                {ShapeName::prev, 21},
                                {ShapeName::next, 22},
                                {ShapeName::next, 23}}) {
    PauseAndTap(icon);
    AwaitPlayable();
    EXPECT_EQ(model().levelId().n, n);
    EXPECT_TRUE(model().history().empty());
  }
  TapButton(ShapeName::dot);
  // Level 23 is the chapter's last, so there is nothing to go on to and the fifth place belongs to
  // the way back. On level 1 the same place goes to the way forward.
  EXPECT_FALSE(Shows(ShapeName::next));
  const Vec2 fifth = At(Named("PrevButton"));

  Play(Chapter::tetragon, 1);
  TapButton(ShapeName::dot);
  EXPECT_FALSE(Shows(ShapeName::prev));
  EXPECT_EQ(At(Named("NextButton")), fifth);
}

TEST_F(GameSceneTest, TheStripLeadsOut) {
  for (const auto& [icon, name] : {std::pair{ShapeName::levelpack, "ChaptersScene"},
                                   {ShapeName::tree, "TreeScene"},
                                   {ShapeName::settings, "SettingsScene"}}) {
    Play(Chapter::tetragon, 2);
    PauseAndTap(icon);
    EXPECT_EQ(scene().name(), name);
  }
}

TEST_F(GameSceneTest, InEveryStateTheBackKeyOpensTheStripAndThenLeaves) {
  // Each entry brings a freshly loaded level into one state; the first does nothing, so the key
  // arrives during the start-up.
  const std::pair<const char*, std::function<void()>> states[] = {
      {"starting", [] {}},
      {"playing", [&] { AwaitPlayable(); }},
      {"choosing a sight", [&] { AwaitPlayable(), TapButton(ShapeName::sight), driver().Wait(1); }},
      {"solved", [&] { AwaitPlayable(), Solve(); }},
  };
  for (const auto& [name, reach] : states) {
    SCOPED_TRACE(name);
    Scenes::LoadGame(NewModel({2, Chapter::tetragon}));
    driver().Frame();
    reach();
    driver().Back();
    // This outlasts the start-up, whose end must neither close the strip nor bring the dot back.
    driver().Wait(2.8f);
    EXPECT_TRUE(Shows(ShapeName::levelpack));
    EXPECT_FALSE(Shows(ShapeName::dot));
    driver().Back();
    AwaitScene("ChaptersScene");
  }
}

TEST_F(GameSceneTest, TheStripIsSeenAlsoWhileTheScreenHasTheOutlineColour) {
  Scenes::LoadGame(NewModel({2, Chapter::tetragon}));
  driver().Frame();
  const Image bare = driver().Shot();
  // The test makes sense only while the screen is filled with the outline colour, so that is made
  // sure of first.
  ASSERT_EQ(bare.at(0, 0), ToColor32(model().scheme.outlineColor));
  driver().Back();
  const Image paused = driver().Shot();
  for (const ButtonShaper* button : Named("PauseNode").FindAll<ButtonShaper>()) {
    // The point lies just outside the button, 7 percent of its radius beyond the edge, where
    // something must set it off from the screen.
    const Vec2 rim = At(Vec2(button->node().world_position()) + Vec2(1.07f * button->r(), 0));
    EXPECT_NE(paused.at(rim.x, rim.y), bare.at(rim.x, rim.y)) << button->node().name;
  }
}

TEST_F(GameSceneTest, ATargetMadeOfGridCellsShowsNoSpecks) {
  driver().Resize({1920, 1080});
  for (const int n : {1, 2, 3}) {
    Scenes::LoadGame(NewModel({n, Chapter::octagram8}));
    driver().Frame();
    // Cells that do not quite meet would leave lone pixels of another colour along their borders.
    EXPECT_EQ(Specks(driver().Shot()), 0) << n;
  }
}

TEST_F(GameSceneTest, ANewSightReachesHiddenButtonsAndTheSuccess) {
  Play(Chapter::tetragon, 2);
  TapButton(ShapeName::sight);
  driver().Wait(0.5f);
  Drag({1000, 300}, {100, 300});
  driver().Wait(1);
  ASSERT_EQ(MySettings::sight(), Sight::whiteOnBlack);
  // The window changes shape while the sights are on show, so the board has to find its new
  // middle, 900 / 2 = 450, on its return.
  driver().Resize({600, 900});
  TapButton(ShapeName::close);
  driver().Wait(0.5f);
  EXPECT_NEAR(At(Named("MapNode")).y, 450, 0.01);
  // Hidden buttons are searched too, since they would otherwise come back later in the old
  // colours.
  for (const ButtonShaper* button : scene().root().FindAll<ButtonShaper>(Among::kAll))
    EXPECT_EQ(button->scheme(), ColorScheme::whiteOnBlack) << button->node().name;

  Solve();
  EXPECT_EQ(driver().Shot().at(0, 0), ToColor32(kBlack));
  driver().Wait(2.6f);
  // The success starts on black and ends with white right into the corner, so it too has taken the
  // colours of the new sight.
  EXPECT_EQ(driver().Shot().at(0, 0), ToColor32(kWhite));
}

TEST_F(GameSceneTest, PreviewAndTrayFollowAResizeAndStayThere) {
  Play(Chapter::tetragon, 2);
  driver().Wait(1);
  driver().Resize({1800, 600});
  // Looking again every second catches an animation that would carry the nodes back to their old
  // places.
  for (int second = 0; second < 9; ++second) {
    EXPECT_NEAR(Named("PreviewNode").position.x, -8.5325, 1e-3);
    // The height may lie between -0.001 and 0.101, which leaves room for a slight movement up and
    // down.
    EXPECT_NEAR(Named("PreviewNode").position.y, 0.05, 0.051);
    EXPECT_NEAR(Named("Minicards").position.x, 8.55, 1e-3);
    driver().Wait(1);
  }
}

TEST_F(GameSceneTest, OneLevelFlowsIntoTheNextWithoutACut) {
  for (const Chapter& chapter : {Chapter::tutorial, Chapter::hexagon, Chapter::octagram8}) {
    SCOPED_TRACE(chapter.value);
    Play(chapter, 1);
    Solve(By::kTaps);
    Await("the next level", [&] { return model().levelId().n == 2; });
    // This is the last picture before the scene is replaced, and the one after the next frame must
    // look the same.
    const Image last = driver().Shot();
    driver().Frame();
    EXPECT_EQ(The<GameScene>().model().levelId().n, 2);
    EXPECT_EQ(Differences(last, driver().Shot()), 0);
    EXPECT_EQ(last.at(0, 0), ToColor32(chapter.scheme().outlineColor));
    // Two blank pictures would be equal as well, so a good part of the board's colour has to be in
    // view.
    EXPECT_GT(std::ranges::count(last.pixels, ToColor32(chapter.scheme().backgroundColor)), 5000);
  }
}

TEST_F(GameSceneTest, ASolutionIsSavedAtOnceButCelebratedOnlyOnceThePlayerIsBack) {
  PlayAlmostSolved(Chapter::tetragon);
  Tap(OnBoard(0));
  // The sights open right after the solving tap, before the success can begin.
  TapButton(ShapeName::sight);
  driver().Wait(6);
  EXPECT_THAT(Progress(), HasSubstr("tetragon:1"));
  // Though 6 would be time enough for the success and the next level, nothing moves on while the
  // sights are open.
  EXPECT_EQ(model().levelId().n, 1);

  TapButton(ShapeName::close);
  AwaitPlayable();
  EXPECT_EQ(model().levelId().n, 2);
}

TEST_F(GameSceneTest, ASolvedBoardCannotBeSpoiled) {
  PlayAlmostSolved(Chapter::tetragon);
  Tap(OnBoard(0));
  driver().Down(At(Named("PreviewNode")));
  driver().Wait(0.5f);
  driver().Up({0, 0});
  EXPECT_FALSE(Shows("Stroke"));

  // This is a copy. Comparing whole histories also catches moves that cancel each other out, such
  // as two taps on one tile.
  const auto moves = model().history();
  for (int i = 0; i < 2; ++i) TapTile(FirstCard());
  Tap(OnBoard(0));
  EXPECT_EQ(model().history(), moves);
}

TEST_F(GameSceneTest, APlayersPuzzleEndsOnACardThatCanBeSaved) {
  const auto elsewhere = home / "card.png";
  ASSERT_FALSE(ReplaceFile(elsewhere, "precious"));
  PlayAlmostSolved(Chapter::editor);
  // The puzzle is not solved yet, so asking for the card must leave the file with the 8 bytes of
  // its old content.
  The<SolvedCard>().recvSharepath(elsewhere);
  EXPECT_EQ(std::filesystem::file_size(elsewhere), 8u);

  Tap(OnBoard(0));
  Await("the solved card", [&] { return Shows(ShapeName::shareSolid); });
  // Solving a player's own puzzle adds nothing to the stored progress.
  EXPECT_EQ(Progress(), "");
  TapButton(ShapeName::shareSolid);
  driver().Wait(1);
  // The message waits beyond the window's edge, at a negative height, and slides in after a
  // successful save.
  EXPECT_GT(At(Named("CardSaved")).y, 0);

  {
    // Writing fails until the end of this block, and the old file has to survive the attempt in
    // full.
    const WriteLimit full_disk(WriteLimit::kFails);
    The<SolvedCard>().recvSharepath(elsewhere);
  }
  EXPECT_EQ(std::filesystem::file_size(elsewhere), 8u);

  The<SolvedCard>().recvSharepath(elsewhere);
  // The card must be in both places: at the path handed over, and in the album filled by the
  // button.
  for (const auto& file : {elsewhere, folders().pictures / "Quorin" / "QuorinSolvedCard.png"}) {
    std::error_code error;
    EXPECT_EQ(DecodePng(ReadFile(file, error, kMaxImageFileBytes)).value().width, 1280);
  }
  TapButton(ShapeName::checkmark);
  EXPECT_EQ(scene().name(), "EditorChapterScene");
}

TEST_F(GameSceneTest, AFailedSaveShowsNoToastAndTheBackKeyLeavesTheCard) {
  // A plain file under the album's name keeps the folder from being created, so the save fails
  // without a limit on writing.
  ASSERT_FALSE(ReplaceFile(folders().pictures / "Quorin", "a file in the album's place"));
  PlayAlmostSolved(Chapter::editor);
  Tap(OnBoard(0));
  driver().Wait(5);
  TapButton(ShapeName::shareSolid);
  driver().Wait(1);
  EXPECT_LT(At(Named("CardSaved")).y, 0);

  driver().Back();
  EXPECT_TRUE(Shows(ShapeName::levelpack));
  // A player's puzzle belongs to no series of levels, so the strip offers neither neighbour.
  EXPECT_FALSE(Shows(ShapeName::prev) || Shows(ShapeName::next));
  driver().Back();
  AwaitScene("EditorChapterScene");
}

TEST_F(GameSceneTest, OnlyDevelopersSeeTheOverlays) {
  // The level is loaded anew after each change of the flag, first without the overlays and then
  // with them.
  for (const bool on : {false, true}) {
    engine().Resident<DeveloperMode>().on = on;
    Play(Chapter::tetragon, 20);
    TapTile(FirstCard());
    driver().Wait(1);
    EXPECT_EQ(Shows("DebugShape_0"), on);
  }
}

}  // namespace
}  // namespace quorin
