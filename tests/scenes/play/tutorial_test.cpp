/*
 * Plays the tutorial through the whole game, by taps and drags on its scenes, and checks which
 * hints, panels and scenes appear. Launch enters by the intro and waits until a level can be
 * played; the tests then look nodes up by name. The waits between steps let animations and scene
 * changes finish before anything is checked.
 */
#include "engine/text.h"
#include "services/localize.h"
#include "services/my_settings.h"
#include "support/game_test.h"

namespace quorin {
namespace {

using testing::HasSubstr;

class TutorialTest : public GameTest {
 protected:
  void Launch() {
    Visit("Intro");
    AwaitPlayable();
    driver().Wait(0.5f);
  }

  Identifier Card(int index) { return model().level().map.cards.at(index).id; }
  std::string Hint(const std::string& key) { return Named("Hint" + key).Get<Text>()->text(); }
};

class WholeTutorialTest : public TutorialTest, public testing::WithParamInterface<bool> {};

TEST_P(WholeTutorialTest, AFirstLaunchTeachesThreeLevelsAndASecondSkipsThem) {
  // A remembered chapter from before must not survive a first launch, so a value other than 0 is
  // planted here.
  MySettings::SaveChaptersIndex(3);
  Launch();
  EXPECT_EQ(MySettings::LoadChaptersIndex(), 0);
  for (const int n : {1, 2, 3}) {
    AwaitPlayable();
    ASSERT_EQ(model().levelId(), (LevelIdentifier{n, Chapter::tutorial}));
    EXPECT_FALSE(Shows(ShapeName::sight));
    // The parameter picks the way of solving, and both ways must lead through the same three
    // levels.
    Solve(GetParam() ? By::kTaps : By::kDrags);
    EXPECT_THAT(Progress(), HasSubstr("tutorial:" + std::to_string(n)));
  }
  AwaitScene("TreeScene");

  // Progress is now on disk, so the same intro scene has to lead straight to the tree.
  Restart();
  Visit("Intro");
  driver().Wait(0.2f);
  EXPECT_EQ(scene().name(), "TreeScene");
}

INSTANTIATE_TEST_SUITE_P(ByTapsOrDrags, WholeTutorialTest, testing::Bool());

TEST_F(TutorialTest, TheHintsOfTheFirstLevelFollowItsCard) {
  Launch();
  EXPECT_TRUE(Shows("HintTapOnCard") && Shows("tutorialNodeTap"));

  TapTile(Card(0));
  driver().Wait(0.7f);
  EXPECT_TRUE(Shows("HintRotateTutorialMobile"));
  EXPECT_FALSE(Shows("HintTapOnCard") || Shows("tutorialNodeTap"));

  // The card twitches until it is touched.
  Await(
      "a shake", [&] { return model().selectedCardNode()->radians < -0.1; }, 1);
  // A finger put down on the twitching card must stop the animation at once, without turning the
  // board by itself.
  driver().Down(OnBoard(0));
  driver().Wait(0.1f);
  EXPECT_FALSE(model().selectedCardNode()->IsBusy());
  EXPECT_EQ(The<ProjectionNode>().rotation(), 0);
  driver().Up(OnBoard(0));

  // A second tap on the selected card lets go of it, so the hints return to those of the start.
  TapTile(Card(0));
  driver().Wait(0.7f);
  EXPECT_TRUE(Shows("HintTapOnCard"));
  EXPECT_FALSE(Shows("HintRotateTutorialMobile"));
}

TEST_F(TutorialTest, ATitleShowsOnceEvenToAPlayerWhoIsAheadOfIt) {
  Play(Chapter::tutorial, 2);
  TapTile(Card(0));
  driver().Wait(1);
  EXPECT_TRUE(Shows("HintBlack+Black"));
  // After the undo a single child is left on the canvas, so the title has gone and not come back.
  TapButton(ShapeName::undo);
  driver().Wait(1);
  EXPECT_EQ(Named("Canvas").children().size(), 1u);
}

TEST_F(TutorialTest, TheLanguageChangesAndTheHintIsBackInPlaceAfterAResize) {
  Localize::Instance()->set_code("de");
  Launch();
  EXPECT_EQ(Hint("TapOnCard"), "Tippe die Karte an, um sie zu zeigen");
  TapButton(ShapeName::lang);
  EXPECT_FALSE(Shows("HintTapOnCard"));
  // Half of the new width of 2100 is 1050, which is where the panel and later the map must be
  // centred.
  driver().Resize({2100, 600});
  EXPECT_NEAR(At(Named("LanguagePanel")).x, 1050, 40);
  TapNode("Button_en");
  driver().Wait(0.2f);

  TapButton(ShapeName::close);
  EXPECT_FALSE(Shows("LanguageTab"));
  EXPECT_EQ(Hint("TapOnCard"), "Tap the card to show it");
  EXPECT_NEAR(At(Named("MapNode")).x, 1050, 0.01);
  EXPECT_NEAR(At(Named("HintTapOnCard")).x, At(Named("Minicards")).x, 0.01);
}

TEST_F(TutorialTest, TheBackKeyQuitsAndARepeatedTutorialClosesToTheSettings) {
  // With true as second argument the tutorial gets a close button, and closing it leads to the
  // settings.
  Scenes::LoadGame(Chapter::tutorial, true);
  AwaitPlayable();
  TapButton(ShapeName::close);
  EXPECT_EQ(scene().name(), "SettingsScene");

  Launch();
  // The back key quits the tutorial even while the language panel is open.
  TapButton(ShapeName::lang);
  driver().Back();
  EXPECT_TRUE(engine().quitting());
}

}  // namespace
}  // namespace quorin
