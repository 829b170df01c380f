#include "drawing/shape_extension.h"
#include "geometry/euclid.h"
#include "scenarios.h"
#include "timed_game.h"

namespace quorin {
namespace {

/// Fills and outlines by turns, each on a node of its own, all of them in view. Unchanged, they
/// should take under 0.5 ms of work and at most 10 draw calls.
void Build500Shapes(Scene& scene) {
  Contour ring;
  for (int hour = 0; hour < 12; ++hour)
    ring.push_back(Euclid::AtCircleDeg(Vec2(0), 30.0f * hour, 0.2f));
  for (int i = 0; i < 500; ++i) {
    Node& node = scene.Add("Shape", Vec2(i % 25 - 12, i / 25 - 10) * Vec2(0.65f, 0.45f));
    if (i % 2 == 0) {
      ShapeExtension::AddFastPolygone(node, ring, kWhite, i % 7);
    } else {
      ShapeExtension::AddPolyline(node, ring, kWhite.WithAlpha(0.5f), 0.04f, i % 7);
    }
  }
}

}  // namespace

void AddEngineScenarios() {
  const auto wait = [](TimedGame& game) { game.Wait(1); };
  // Against itself: this one shows how far the ratios can be trusted.
  AddScenario("engine/empty", wait, wait);
  AddScenario(
      "engine/500_shapes",
      [](TimedGame& game) { game.engine().LoadScene("Shapes", Build500Shapes); }, wait);
}

}  // namespace quorin
