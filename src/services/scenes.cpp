/*
 * Passes data between scenes through one HandOver resident in the engine. The functions that load
 * a scene with data store it first and then request the scene, which reads it back through the
 * getters.
 */
#include "services/scenes.h"

#include "engine/engine.h"
#include "services/new_model.h"

namespace quorin::Scenes {
namespace {

struct HandOver {
  bool tutorial_can_close = false;
  Chapter chapter = Chapter::tetragon;
  std::shared_ptr<Model> model;
};

HandOver& Handed() { return Engine::Current().Resident<HandOver>(); }

void Load(std::string_view name) { Engine::Current().LoadScene(name); }

}  // namespace

bool tutorialCanClose() { return Handed().tutorial_can_close; }

Chapter chapter() { return Handed().chapter; }

std::shared_ptr<Model> model() {
  // The test model is kept once made, so later calls return the same object, with any edits made
  // to it.
  if (!Handed().model) Handed().model = GetTestModel();
  return Handed().model;
}

std::shared_ptr<MutableModel> GetTestModel() {
  return NewMutableModel(MapName::octagramOf8(1).level(), {1, Chapter::editor});
}

void LoadChapterInter(const Chapter& chapter) {
  Handed().chapter = chapter;
  Load(InterChapterKey);
}

void LoadGame(std::shared_ptr<Model> model) {
  Handed().model = std::move(model);
  Load(GameKey);
}

void LoadGame(const Chapter& chapter, bool inTutorialCanClose) {
  // Built before anything is stored, so a chapter without a first level leaves both the earlier
  // hand-over and the current scene as they are.
  std::shared_ptr<Model> first = NewModel({1, chapter});
  if (!first) return;
  // Only this overload sets the flag. Loading by model leaves it as it was.
  Handed().tutorial_can_close = inTutorialCanClose;
  LoadGame(std::move(first));
}

void LoadEditor(std::shared_ptr<MutableModel> model) {
  // Held as a plain Model, in the same place as a puzzle to play, so it replaces whichever of the
  // two was there.
  Handed().model = std::move(model);
  Load(EditorScene);
}

void LoadTree() { Load(TreeKey); }
void LoadChapters() { Load(ChaptersKey); }
void LoadEditorChapter() { Load(EditorChapterScene); }
void LoadWhishlist() { Load(WishlistKey); }
void LoadSettings() { Load(SettingsKey); }
void LoadIntro() { Load(IntroKey); }
void LoadExit() { Load(ExitKey); }

}  // namespace quorin::Scenes
