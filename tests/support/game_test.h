#pragma once

#include <gmock/gmock.h>

#include "app/scene_table.h"
#include "base/files.h"
#include "base/log.h"
#include "geometry/euclid.h"
#include "interface/button_shaper.h"
#include "interface/random.h"
#include "scenes/play/map_node.h"
#include "scenes/play/minicards.h"
#include "services/new_model.h"
#include "services/scenes.h"
#include "support/rendered_test.h"

namespace quorin {

/// The whole game, played with the pointer alone. Its suite links `quorin_app` and `quorin_driver`.
/// A helper that cannot do what it is asked throws, which fails the test there and then.
class GameTest : public RenderedTest {
 protected:
  enum class By { kTaps, kDrags };

  GameTest() : RenderedTest(GameScenes()) {}

  // Starting. A launch is a visit to "Intro".

  /// Chance belongs to the engine, so every new one is seeded.
  void Restart() override {
    RenderedTest::Restart();
    Random::Seed(1);
  }

  /// Restarts with a progress file that holds all levels of `chapters`, and `levels` besides.
  void SeedProgress(const std::vector<Chapter>& chapters, std::vector<MapName> levels = {}) {
    for (const Chapter& chapter : chapters)
      levels.insert(levels.end(), chapter.mapNames().begin(), chapter.mapNames().end());
    std::string keys;
    for (const MapName& level : levels) keys += (keys.empty() ? "\"" : ",\"") + level.AsKey() + '"';
    Restart();
    Require(!ReplaceFile(folders().data / "m.dat", "[" + keys + "]"), "a writable progress file");
    Restart();
  }

  /// The text of the progress file; empty if there is none.
  std::string Progress() const {
    std::error_code error;
    return ReadFile(folders().data / "m.dat", error, kMaxSmallFileBytes);
  }

  /// Hands a level to the play scene and waits until it can be played.
  void Play(std::shared_ptr<Model> model) {
    Scenes::LoadGame(std::move(model));
    driver().Frame();
    AwaitPlayable();
  }
  void Play(const Chapter& chapter, int n) { Play(NewModel({n, chapter})); }

  // Waiting.

  void Await(const std::string& what, const std::function<bool()>& done, float seconds = 10) {
    for (; seconds > 0 && !done(); seconds -= Driver::kFrameTime) driver().Frame();
    Require(done(), what);
  }

  void AwaitScene(const std::string& name) {
    Await("the scene " + name, [&] { return scene().name() == name; });
  }

  /// Until a level takes input: the one that is starting, or the one after that just solved.
  void AwaitPlayable() {
    Await("a level to play",
          [&] { return scene().name() == Scenes::GameKey && Shows("PauseButton"); });
  }

  // Finding what is on the screen.

  bool Shows(std::string_view name) { return scene().root().Find(name) != nullptr; }
  bool Shows(ShapeName icon) { return FindButton(icon) != nullptr; }

  Node& Named(const std::string& name) {
    Node* const node = scene().root().Find(name);
    Require(node, "the node " + name);
    return *node;
  }

  /// The first active button with that icon that lies on the screen, or null.
  ButtonShaper* FindButton(ShapeName icon) {
    const PixelSize screen = scene().camera().pixel_size();
    for (ButtonShaper* const button : scene().root().FindAll<ButtonShaper>()) {
      const Vec2 at = At(button->node());
      const bool seen = at.x > 0 && at.y > 0 && at.x < screen.width && at.y < screen.height;
      if (seen && button->buttonShape == icon) return button;
    }
    return nullptr;
  }

  /// The scene's first `T`, active or not.
  template <class T>
  T& The() {
    T* const component = scene().root().FindFirst<T>(Among::kAll);
    Require(component, typeid(T).name());
    return *component;
  }

  // Tapping. Each also runs the frame in which a scene that the tap asked for opens.

  void TapNode(const Node& node) {
    Tap(At(node));
    driver().Frame();
  }
  void TapNode(const std::string& name) { TapNode(Named(name)); }

  void TapButton(ShapeName icon) {
    const ButtonShaper* const button = FindButton(icon);
    Require(button, "the button " + std::string(ToString(icon)));
    TapNode(button->node());
  }

  // The board and the tray, in play and in the editor.

  Model& model() { return *Scenes::model(); }

  Minicard& Tile(Identifier card) { return *The<Minicards>().Find(card); }
  void TapTile(Identifier card) { TapNode(Tile(card).node()); }

  /// A point of the screen on the board, that many radians round it.
  Vec2 OnBoard(float radians) { return At(Euclid::AtCircleRad(Vec2(0), radians, 2.5f)); }

  /// Presses the board and drags round it without letting go. Gives the pointer's place.
  Vec2 DragRound(float radians) {
    constexpr int kFrames = 12;
    driver().Down(OnBoard(0));
    for (int i = 1; i <= kFrames; ++i) driver().Move(OnBoard(radians * i / kFrames));
    return OnBoard(radians);
  }

  /// Turns the selected card counter-clockwise, and waits until it has settled.
  void Turn(int steps, By by) {
    const Card card = model().selectedCardNode()->card();
    if (by == By::kDrags) {
      if (steps != 0) driver().Up(DragRound(steps * card.rotationStep() + 0.2f));
      return driver().Wait(0.4f);
    }
    for (int taps = (card.sides - steps % card.sides) % card.sides; taps > 0; --taps) {
      Tap(OnBoard(0));
      driver().Wait(0.4f);
    }
  }

  /// Plays the solution of the level on the screen, which must be untouched, until it is solved.
  void Solve(By by = By::kDrags) {
    const std::shared_ptr<Model> level = Scenes::model();
    for (const auto& [id, steps] : level->level().restoreTransformationForQR()) {
      if (level->completed() || !level->PrimeCard(id)->visible) continue;
      int turns = 0;
      for (const Card::Transformation step : steps) turns += step.IsRotation() ? step.value : 0;
      TapTile(id);
      Turn(turns, by);
    }
    Await(
        "the level to be solved", [&] { return level->completed(); }, 1);
  }

  LogCapture log;

 private:
  static void Require(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error("Expected " + what);
  }
};

}  // namespace quorin
