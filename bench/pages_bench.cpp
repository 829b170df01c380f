#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "../tests/support/blind_platform.h"
#include "../tests/support/temporary_directory.h"
#include "app/scene_table.h"
#include "base/log.h"
#include "catalogue/the_game.h"
#include "drive/driver.h"
#include "services/my_settings.h"
#include "services/records.h"
#include "services/scenes.h"

// The game's own work in its slowest frame, which should stay within 16 ms. Levels are kept once
// they are built, so each case runs once, and is coldest when it runs alone.

namespace quorin {
namespace {

/// `open` asks for a scene about chapter `range(0)`, every level of which is solved. The screen is
/// `range(1)` pixels high.
void SlowestFrame(benchmark::State& state, void (*open)(const Chapter&)) {
  const Chapter& chapter = TheGame::chapters().at(state.range(0));
  const LogCapture quiet;
  const TemporaryDirectory home;
  BlindRenderer renderer;
  BlindTextShaper text_shaper;
  Driver driver(renderer, text_shaper, {home.path(), home.path(), home.path()}, GameScenes(),
                {1920, static_cast<int>(state.range(1))});
  Records::Instance()->UnlockAll();
  // Any earlier scene has loaded the fonts and the sounds.
  driver.engine.LoadScene("TestScene");
  driver.Frame();

  open(chapter);
  for (auto _ : state) {
    std::chrono::duration<double> slowest{0};
    // Long enough for solved cells to turn over.
    for (int frame = 0; frame < 110; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      driver.Run(Driver::kFrameTime);
      slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
    }
    state.SetIterationTime(slowest.count());
  }
  state.SetLabel(chapter.value);
}

void OpenPage(const Chapter& chapter) {
  MySettings::SaveChaptersIndex(chapter);
  Scenes::LoadChapters();
}

void EveryChapterWideAndTall(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {1080, 3400}});
  benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(SlowestFrame, ChapterPage, OpenPage)->Apply(EveryChapterWideAndTall);
BENCHMARK_CAPTURE(SlowestFrame, BetweenChapters, Scenes::LoadChapterInter)
    ->Apply(EveryChapterWideAndTall);

}  // namespace
}  // namespace quorin
