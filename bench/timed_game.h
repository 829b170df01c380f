#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "base/log.h"
#include "drive/driver.h"
#include "interface/button_shaper.h"
#include "platform/offscreen_graphics.h"
#include "support/temporary_directory.h"

namespace quorin {

/// The whole game at 1920x1080 on the real renderer, in a home folder of its own, with its fonts
/// loaded. While a script is measured, every frame is drawn by turns with one of the empty exit
/// scene. Run it on a quiet machine: a busy one delays both alike, and flatters their ratio.
/// Positions are world units.
class TimedGame {
 public:
  using Script = std::function<void(TimedGame&)>;

  TimedGame();

  Engine& engine() { return driver_.engine; }
  Node& root() { return engine().scene().root(); }

  // Each of these runs frames. One that cannot find what it is to tap throws.

  void Frame();
  void Wait(float seconds);
  void Visit(std::string_view scene, float seconds = 2);
  /// Presses at `path(0)`, follows it for that long and lets go at `path(1)`.
  void Drag(const std::function<Vec2(float)>& path, float seconds);
  /// Drags counter-clockwise round the board, which turns the selected card.
  void DragRound(float radians, float seconds);
  /// Drags from right to left, and waits until the next page has settled.
  void Swipe();
  void Tap(Vec2 position);
  void Tap(const Node& node) { Tap(Vec2(node.world_position())); }
  void Tap(ShapeName icon);

  /// Runs `script` and reports its frames. The time is that of a drawn frame on average, and
  ///   ratio, worst_ratio  a drawn frame against the empty one: on average, and at its dearest;
  ///   work, worst_work    milliseconds of the game's own computing, up to the finished draw list:
  ///                       in the median frame, and in the slowest;
  ///   worst_wait          the longest that it waited besides, as for the disk;
  ///   draw_calls          the most in a frame.
  void Measure(benchmark::State& state, const Script& script);

 private:
  /// In milliseconds.
  struct FrameCost {
    double work;
    double wait;
    double drawing;
    double empty;
    double draw_calls;
  };

  FrameCost TimeFrame();
  Vec2 OnScreen(Vec2 position);

  LogCapture quiet_;
  TemporaryDirectory home_;
  OffscreenGraphics graphics_;
  Driver driver_;
  DrawList empty_picture_;
  /// None except while a script is measured.
  std::optional<std::vector<FrameCost>> costs_;
};

/// Throws unless it `holds`: a script that has gone astray must not yield figures.
void Require(bool holds, const std::string& what);

/// Adds a benchmark that measures `script` in a new game, after `prepare`. It runs once, as the
/// process keeps the levels it has built; bench/run gives each a process of its own.
void AddScenario(const std::string& name, TimedGame::Script prepare, TimedGame::Script script);

}  // namespace quorin
