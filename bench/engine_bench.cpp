#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "drawing/shape_extension.h"
#include "drive/driver.h"
#include "platform/offscreen_graphics.h"

namespace quorin {
namespace {

constexpr PixelSize kFullHd{1920, 1080};

Contour Ring(int corners, float radius) {
  Contour ring;
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * i / corners;
    ring.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return ring;
}

/// Fills and outlines by turns, each on a node of its own, all of them in view.
void AddShapes(Scene& scene, int count) {
  for (int i = 0; i < count; ++i) {
    Node& node = scene.Add("Shape", Vec2(i % 25 - 12, i / 25 - 10) * Vec2(0.65f, 0.45f));
    if (i % 2 == 0) {
      ShapeExtension::AddFastPolygone(node, Ring(12, 0.2f), kWhite, i % 7);
    } else {
      ShapeExtension::AddPolyline(node, Ring(12, 0.2f), kWhite.WithAlpha(0.5f), 0.04f, i % 7);
    }
  }
}

/// The engine's own work for a frame of unchanged shapes, up to the finished draw list.
void FrameBeforeGl(benchmark::State& state) {
  OffscreenGraphics graphics;
  Driver driver(graphics.renderer, graphics.text_shaper, {}, {}, kFullHd);
  AddShapes(driver.engine.scene(), state.range(0));
  for (auto _ : state) {
    driver.Frame();
    benchmark::DoNotOptimize(&driver.engine.Draw());
  }
  const DrawList& list = driver.engine.Draw();
  state.counters["draw_calls"] = list.batches().size();
  state.counters["triangles"] = list.indices().size() / 3;
}
BENCHMARK(FrameBeforeGl)->ArgName("shapes")->Arg(500)->Unit(benchmark::kMillisecond);

void DrawnFrame(benchmark::State& state, const SceneBuilder& build) {
  OffscreenGraphics graphics;
  Driver driver(graphics.renderer, graphics.text_shaper, {}, {}, kFullHd);
  build(driver.engine.scene());
  // The first picture compiles the shaders.
  driver.Run(Driver::kFrameTime);
  for (auto _ : state) driver.Run(Driver::kFrameTime);
}

void Empty(Scene&) {}
void ManyShapes(Scene& scene) { AddShapes(scene, 500); }
void Board(Scene& scene) {
  ShapeExtension::AddFastPolygone(scene.root(), Ring(96, 3.75f), {0.1f, 0.1f, 0.2f, 1}, 0);
  ShapeExtension::AddPolyline(scene.root(), Ring(96, 3.75f), kWhite, 0.04f, 1);
  ShapeExtension::AddPolygones(scene.root(), Contours{Ring(3, 3), Ring(6, 2)}, kWhite, 2);
}

BENCHMARK_CAPTURE(DrawnFrame, empty, Empty)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, board, Board)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, shapes, ManyShapes)->UseRealTime()->Unit(benchmark::kMillisecond);

void CardSizedCapture(benchmark::State& state) {
  OffscreenGraphics graphics;
  Driver driver(graphics.renderer, graphics.text_shaper, {}, {}, {1920, 3414});
  Board(driver.engine.scene());
  for (auto _ : state) benchmark::DoNotOptimize(driver.Shot());
}
BENCHMARK(CardSizedCapture)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorin
