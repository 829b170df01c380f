/*
 * Drives the game frame by frame and turns the frames of a script into benchmark figures. Taps,
 * swipes and turns come down to Drag, and the helpers run their frames through Frame. That method
 * merely draws until Measure fills `costs_` with an empty list; from then on it times each frame
 * and stores the cost. AddScenario ties this together: a new game, an unmeasured preparation, then
 * the measured script.
 */
#include "timed_game.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/scene_table.h"
#include "base/list_extensions.h"
#include "geometry/euclid.h"
#include "interface/random.h"
#include "interface/scene_kit.h"
#include "scenes/common/language_panel.h"
#include "services/scenes.h"
#include "timing.h"

namespace quorin {
namespace {

constexpr PixelSize kFullHd{1920, 1080};

/// Of each picture. Their median is deaf to a moment in which the machine was busy elsewhere.
constexpr int kDrawings = 3;

/// A scene that needs the font of every script.
void BuildAllScripts(Scene& scene) {
  StartScene(scene);
  AddLanguageGrid(scene.root()).ReLayout();
}

}  // namespace

TimedGame::TimedGame()
    : driver_(graphics_.renderer, graphics_.text_shaper,
              {home_ / "data", home_ / "config", home_ / "pictures"}, GameScenes()) {
  // A fixed seed makes the random choices the same in each run, so that runs can be compared.
  Random::Seed(1);
  engine().LoadScene("AllScripts", BuildAllScripts);
  driver_.Run(Driver::kFrameTime);
  // Only now, so that no text is already there at the size that is measured.
  driver_.Resize(kFullHd);
  // The exit scene must have settled before its picture is taken, as TimeFrame presents that
  // picture beside each measured frame.
  Visit(Scenes::ExitKey);
  empty_picture_ = engine().Draw();
}

void TimedGame::Frame() {
  // TimeFrame draws and presents the frame itself, so the plain path below must not run as well.
  if (costs_) return costs_->push_back(TimeFrame());
  // Meshes and texts are made when they are first drawn.
  driver_.Frame();
  engine().Draw();
}

void TimedGame::Wait(float seconds) {
  for (long left = Driver::FramesIn(seconds); left > 0; --left) Frame();
}

void TimedGame::Visit(std::string_view scene, float seconds) {
  engine().LoadScene(scene);
  Wait(seconds);
}

void TimedGame::Drag(const std::function<Vec2(float)>& path, float seconds) {
  Input& input = engine().input();
  input.Press(OnScreen(path(0)), PointerButton::kPrimary);
  Frame();
  // With a count of 4 the moves go to 0.25, 0.5 and 0.75 and the release to 1, which makes five
  // frames with the press. A count below 2 leaves only press and release, each with a frame of its
  // own, and that is how Tap works.
  for (long frame = 1, frames = Driver::FramesIn(seconds); frame < frames; ++frame) {
    input.MoveMouse(OnScreen(path(1.0f * frame / frames)));
    Frame();
  }
  input.Release(OnScreen(path(1)), PointerButton::kPrimary);
  Frame();
}

void TimedGame::DragRound(float radians, float seconds) {
  Drag([=](float a) { return Euclid::AtCircleRad(Vec2(0), a * radians, 2.5f); }, seconds);
}

void TimedGame::Swipe() {
  Drag([](float a) { return Vec2(6 - 12 * a, 0); }, 0.5f);
  Wait(0.5f);
}

void TimedGame::Tap(Vec2 position) {
  Drag([=](float) { return position; }, 0);
}

void TimedGame::Tap(ShapeName icon) {
  // If several buttons show the icon, the first one found is tapped. Returning at once also
  // matters because the tap runs frames, which may change the tree that is being searched.
  for (const ButtonShaper* const button : root().FindAll<ButtonShaper>()) {
    if (button->buttonShape == icon) return Tap(button->node());
  }
  Require(false, "the button " + std::string(ToString(icon)));
}

Vec2 TimedGame::OnScreen(Vec2 position) {
  return engine().scene().camera().WorldToScreen(Vec3(position, 0));
}

TimedGame::FrameCost TimedGame::TimeFrame() {
  const DrawList* picture = nullptr;
  const auto compute = [&] {
    driver_.Frame();
    picture = &engine().Draw();
  };
  double work = 0;
  // Both clocks run around the same call: the inner one counts the thread's processor time, the
  // outer one real time. With 5 ms elapsed and 3 ms of work, the other 2 ms are waiting.
  const double elapsed = Time([&] { work = Time(compute, CLOCK_THREAD_CPUTIME_ID); });

  std::vector<double> drawing, empty;
  for (int i = 0; i < kDrawings; ++i) {
    drawing.push_back(Time([&] { graphics_.renderer.Present(*picture); }));
    empty.push_back(Time([&] { graphics_.renderer.Present(empty_picture_); }));
  }
  return {work, elapsed - work, Median(drawing), Median(empty), 1.0 * picture->batches().size()};
}

void TimedGame::Measure(benchmark::State& state, const Script& script) {
  // Having a list is what switches Frame to timing. The exchange below takes the costs out and
  // switches it off again. The script must run at least one frame, or Median throws on the empty
  // list.
  costs_.emplace();
  script(*this);
  const std::vector<FrameCost> costs = *std::exchange(costs_, std::nullopt);

  // `figure` may be a field of FrameCost or a function of one, such as `ratio`; std::invoke takes
  // both.
  const auto each = [&](auto figure) {
    return ListExtensions::Map(costs,
                               [&](const FrameCost& cost) { return std::invoke(figure, cost); });
  };
  const auto worst = [&](auto figure) { return std::ranges::max(each(figure)); };
  // Work beyond the usual, as for a new scene, has a bound of its own.
  const double work = Median(each(&FrameCost::work));
  // Uses the median work for each frame, not the frame's own. With 1 ms of median work, 3 ms of
  // drawing and 2 ms for the empty picture the ratio is 2, even in a frame that worked for 12 ms;
  // that one shows in `worst_work`.
  const auto ratio = [&](const FrameCost& cost) { return (work + cost.drawing) / cost.empty; };

  // The library expects seconds, and the costs are in milliseconds.
  state.SetIterationTime((work + Mean(each(&FrameCost::drawing))) / 1e3);
  state.counters = {{"ratio", Mean(each(ratio))},
                    {"worst_ratio", worst(ratio)},
                    {"work", work},
                    {"worst_work", worst(&FrameCost::work)},
                    {"worst_wait", worst(&FrameCost::wait)},
                    {"draw_calls", worst(&FrameCost::draw_calls)}};
}

void Require(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error("Expected " + what);
}

void AddScenario(const std::string& name, TimedGame::Script prepare, TimedGame::Script script) {
  const auto run = [=](benchmark::State& state) {
    // Made and prepared outside the loop, while `costs_` is still empty, so none of these frames
    // enter the figures.
    TimedGame game;
    prepare(game);
    for (auto _ : state) game.Measure(state, script);
  };
  benchmark::RegisterBenchmark(name.c_str(), run)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace quorin
