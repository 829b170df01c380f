/*
 * Checks how singleton services live across scenes, where the back key leads, and what one scene
 * hands to the next. The tests open scenes by name, or build small ones with Open when they need
 * to look inside while a scene is wired. Loading a scene takes effect in a later frame, so a Frame
 * follows before the scene's name is checked. Services are found at their first use, or made then,
 * and sit under a lasting root that outlives the scenes.
 */
#include "gameplay/mutable_model.h"
#include "outlines/font.h"
#include "outlines/svg_map.h"
#include "services/localize.h"
#include "services/play_controller.h"
#include "services/records.h"
#include "support/services_test.h"

namespace quorin {
namespace {

using ScenesTest = ServicesTest;

// Stands in for a level's controller, so the back key can be tested without a real game. It
// records the pause, and leaving goes to the chapters as a real scene change.
struct Play final : Component, PlayController {
  Play(Node& node, bool tutorial) : Component(node), tutorial(tutorial) {}

  bool IsTutorial() const override { return tutorial; }
  bool IsPaused() const override { return paused; }
  void PauseTap() override { paused = true; }
  void LevelpackTap() override { Scenes::LoadChapters(); }

  bool tutorial;
  bool paused = false;
};

SceneBuilder PlayScene(bool tutorial) {
  // The flag is captured by value because the builder runs after this function has returned.
  return [=](Scene& scene) {
    SharedStartups::AddTo(scene);
    scene.Add("SceneLogic").Add<Play>(tutorial);
  };
}

TEST_F(ScenesTest, TheServicesAreReadyWhileASceneIsWiredAndExistOnce) {
  RestartWith(DataFile("m.dat"), kTutorialDone);
  Open([](Scene& scene) {
    // The records must be loaded before the shared startups are added, since a scene may ask for
    // them while it is being wired.
    EXPECT_TRUE(Records::Instance()->allSolved(Chapter::tutorial));
    SharedStartups::AddTo(scene);
    EXPECT_TRUE(GlyphHelper::Font::svg);
    EXPECT_TRUE(SvgMap::quorinNameSvg);
  });
  // With the file gone, a store made anew for the next scene would be empty. The tutorial still
  // counts as solved below, so the same store is in use.
  std::filesystem::remove(DataFile("m.dat"));
  Visit(Scenes::TreeKey);

  EXPECT_TRUE(Records::Instance()->allSolved(Chapter::tutorial));
  EXPECT_EQ(Records::Instance()->node().name, "Records (Singleton)");
  EXPECT_EQ(engine().lasting_root().FindAll<Records>().size(), 1u);
  EXPECT_EQ(engine().lasting_root().FindAll<Localize>().size(), 1u);
}

TEST_F(ScenesTest, ASceneMayBringItsOwnSingleton) {
  Open([](Scene& scene) { scene.Add("Own").Add<Localize>(); });
  EXPECT_EQ(Localize::Instance()->node().name, "Own");
  // The scene's own service goes away with the scene, and the next request makes a lasting one
  // under the usual name.
  Visit(Scenes::TreeKey);
  EXPECT_EQ(Localize::Instance()->node().name, "Localize (Singleton)");
}

TEST_F(ScenesTest, NoSingletonIsHandedOutDuringTheTearDown) {
  struct LateAsker final : Component {
    LateAsker(Node& node, bool& refused) : Component(node), refused(refused) {}
    // Runs while the game is being taken down. A service made at this point would come to life in
    // an engine that is about to go, so the answer has to be null.
    void OnDestroy() override { refused = !Records::Instance(); }
    bool& refused;
  };
  bool refused = false;
  Visit(Scenes::TreeKey);
  scene().Add("Late").Add<LateAsker>(refused);
  Restart();
  EXPECT_TRUE(refused);
}

TEST_F(ScenesTest, TheBackKeyQuitsFromTheTreeAndLeadsThereFromElsewhere) {
  using namespace Scenes;
  for (const char* name : {IntroKey, ChaptersKey, SettingsKey, EditorScene, GameKey}) {
    Visit(name);
    driver().Back();
    driver().Frame();
    EXPECT_EQ(scene().name(), TreeKey) << name;
    EXPECT_FALSE(engine().quitting());
  }
  for (const char* name : {TreeKey, ExitKey}) {
    // Quitting is a state of the engine, so each name starts with a new one.
    Restart();
    Visit(name);
    driver().Back();
    EXPECT_TRUE(engine().quitting()) << name;
  }
}

TEST_F(ScenesTest, TheBackKeyPausesALevelThenLeavesItButQuitsTheTutorial) {
  Open(PlayScene(false), Scenes::GameKey);
  driver().Back();
  driver().Frame();
  ASSERT_EQ(scene().name(), Scenes::GameKey);
  EXPECT_TRUE(scene().root().FindFirst<Play>()->paused);
  // The controller now says that it is paused, which turns the same key from pausing into leaving.
  driver().Back();
  driver().Frame();
  EXPECT_EQ(scene().name(), Scenes::ChaptersKey);

  Open(PlayScene(true), Scenes::GameKey);
  driver().Back();
  EXPECT_TRUE(engine().quitting());
}

TEST_F(ScenesTest, WhatIsHandedOverStaysUntilTheNextHandOver) {
  EXPECT_EQ(Scenes::model()->levelId(), (LevelIdentifier{1, Chapter::editor}));
  EXPECT_TRUE(std::dynamic_pointer_cast<MutableModel>(Scenes::model()));

  Scenes::LoadChapterInter(Chapter::octagram8);
  // A scene change is already under way in this frame, so this request is ignored as a whole:
  // neither the scene nor the flag for closing the tutorial may change.
  Scenes::LoadGame(Chapter::editor, true);
  driver().Frame();
  EXPECT_EQ(scene().name(), "InterChapterScene");
  EXPECT_FALSE(Scenes::tutorialCanClose());

  Scenes::LoadGame(Chapter::tutorial, true);
  driver().Frame();
  EXPECT_EQ(scene().name(), "GameScene");
  EXPECT_TRUE(Scenes::tutorialCanClose());
  EXPECT_EQ(Scenes::model()->levelId(), (LevelIdentifier{1, Chapter::tutorial}));
  // The chapter comes from the first hand-over, as loading a game replaces the model but not the
  // chapter.
  EXPECT_EQ(Scenes::chapter(), Chapter::octagram8);
}

}  // namespace
}  // namespace quorin
