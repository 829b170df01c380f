/*
 * Drives the settings screen by taps and checks what the player sees and what is stored. Each test
 * starts there with the tutorial and the squares complete. Some effects are read from the scene,
 * others from the recorded links and sounds, and a restart tells stored choices from those held in
 * memory.
 */
#include "engine/text.h"
#include "services/config.h"
#include "services/developer_mode.h"
#include "services/records.h"
#include "support/game_test.h"

namespace quorin {
namespace {

class Settings : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SeedProgress({Chapter::tutorial, Chapter::tetragon});
    Visit(Scenes::SettingsKey);
  }

  const Text& Label(const std::string& key) { return *Named(key).Get<Text>(); }
};

TEST_F(Settings, BackLeadsToTheMainTabAndFromThereToTheTree) {
  TapButton(ShapeName::lang);
  EXPECT_TRUE(Shows("Button_th"));
  EXPECT_FALSE(Shows(ShapeName::trash));
  TapButton(ShapeName::back);
  EXPECT_FALSE(Shows("Button_th"));
  EXPECT_TRUE(Shows(ShapeName::trash));
  TapButton(ShapeName::back);
  EXPECT_EQ(scene().name(), Scenes::TreeKey);
}

TEST_F(Settings, AResetKeepsTheProgressOnCancelAndEmptiesItOnOk) {
  const std::string before = Progress();
  TapButton(ShapeName::trash);
  // The question replaces the usual buttons, so back is gone until it is answered.
  EXPECT_FALSE(Shows(ShapeName::back));
  TapButton(ShapeName::close);
  EXPECT_EQ(Progress(), before);

  TapButton(ShapeName::trash);
  Tap(At(Named("OkButton")));
  EXPECT_EQ(Progress(), "[]");
  AwaitScene(Scenes::GameKey);
  EXPECT_EQ(model().levelId().chapter, Chapter::tutorial);
}

TEST_F(Settings, LanguageSightAndBothSwitchesSurviveARestart) {
  TapButton(ShapeName::lang);
  TapNode("Button_de");
  // Choosing a language returns to the main tab by itself, and the sound button is the sign that
  // it is there.
  Await(
      "the main tab", [&] { return Shows(ShapeName::sound); }, 0.2f);
  EXPECT_EQ(Label("Language").text(), "Sprache");
  TapButton(ShapeName::sound);
  TapButton(ShapeName::music);

  TapButton(ShapeName::sightFilled);
  driver().Wait(0.4f);
  Flick({400, 300}, {700, 300});
  driver().Wait(1);
  EXPECT_EQ(scene().camera().background, kWhite);
  EXPECT_EQ(Label("Language").color, kBlack);
  EXPECT_EQ(Named("Star_0").Get<FilledPolygon>()->color, kBlack);

  // From here on the checks can pass only on what was stored.
  Restart();
  Visit(Scenes::SettingsKey);
  driver().Wait(0.1f);
  // This tap gives the game an occasion to make a sound, without which an empty list would say
  // little about the switch.
  TapButton(ShapeName::rate);
  EXPECT_EQ(Label("Language").text(), "Sprache");
  EXPECT_EQ(scene().camera().background, kWhite);
  EXPECT_THAT(driver().audio.played, testing::IsEmpty());
  EXPECT_FALSE(driver().audio.IsMusicPlaying());
}

TEST_F(Settings, LeadToTheStoreTheMailAndATutorialThatCanBeClosed) {
  TapButton(ShapeName::rate);
  TapButton(ShapeName::mail);
  EXPECT_THAT(driver().device.links,
              testing::ElementsAre(Config::Packaged().review_page, testing::StartsWith("mailto:")));

  TapButton(ShapeName::tutorial);
  AwaitPlayable();
  TapButton(ShapeName::close);
  EXPECT_EQ(scene().name(), Scenes::SettingsKey);
}

TEST_F(Settings, ShowTheVersionAndTheNumberOfThisBuild) {
  EXPECT_THAT(Label("Version").text(), testing::MatchesRegex("([0-9]+\\.){3}[0-9]+"));
}

TEST_F(Settings, OnlyADeveloperCanUnlockEverything) {
  EXPECT_FALSE(Shows("GodModButton"));
  engine().Resident<DeveloperMode>().on = true;
  // The scene is entered again so that it is built with the flag on.
  Visit(Scenes::SettingsKey);
  // One button works both ways: the first tap unlocks a chapter that the seeded progress leaves
  // locked, the second locks it again.
  for (const bool unlocked : {true, false}) {
    TapNode("GodModButton");
    EXPECT_EQ(Records::Instance()->IsUnlocked(Chapter::octagramSame), unlocked);
  }
}

}  // namespace
}  // namespace quorin
