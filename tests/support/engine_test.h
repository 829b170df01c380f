#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "drive/driver.h"
#include "support/blind_platform.h"
#include "support/temporary_directory.h"

namespace quorin {

/// A running engine with a home folder of its own, 1280x720, so that a world unit is 72 pixels.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(SceneTable scenes = {}) : scenes_(std::move(scenes)) {}

  void SetUp() override { Restart(); }

  /// Quits, and starts again on the files in `home`.
  virtual void Restart() {
    driver_.reset();
    driver_ = std::make_unique<Driver>(renderer(), text_shaper(), folders(), scenes_);
  }

  /// Blind unless a fixture brings the real ones. They must outlive the fixture.
  virtual Renderer& renderer() { return blind_renderer_; }
  virtual TextShaper& text_shaper() { return blind_text_shaper_; }

  UserFolders folders() const { return {home / "data", home / "config", home / "pictures"}; }
  Driver& driver() { return *driver_; }
  Engine& engine() { return driver_->engine; }
  Scene& scene() { return engine().scene(); }

  /// Loads a scene and runs its first frame.
  void Open(SceneBuilder build, std::string name = "Test") {
    engine().LoadScene(std::move(name), std::move(build));
    driver().Frame();
  }

  /// The same for a scene of the table.
  void Visit(std::string_view name) {
    engine().LoadScene(name);
    driver().Frame();
  }

  /// The screen point at which a point of the world is seen.
  Vec2 At(Vec2 world) { return scene().camera().WorldToScreen(Vec3(world, 0)); }
  Vec2 At(const Node& node) { return driver().ScreenPosition(node); }

  void Tap(Vec2 screen, PointerButton button = PointerButton::kPrimary) {
    driver().Down(screen, button);
    driver().Up(screen);
  }

  /// Presses, moves in equal steps of one frame, rests, and lets go.
  void Drag(Vec2 from, Vec2 to, int steps = 10) {
    driver().Down(from);
    for (int i = 1; i <= steps; ++i) driver().Move(from + (to - from) * (1.0f * i / steps));
    driver().Up(to);
  }

  /// Like `Drag`, but lets go in mid-motion.
  void Flick(Vec2 from, Vec2 to, int steps = 5) {
    driver().Down(from);
    for (int i = 1; i < steps; ++i) driver().Move(from + (to - from) * (1.0f * i / steps));
    driver().Up(to);
  }

  TemporaryDirectory home;

 private:
  SceneTable scenes_;
  BlindRenderer blind_renderer_;
  BlindTextShaper blind_text_shaper_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace quorin
