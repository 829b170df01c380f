#include <benchmark/benchmark.h>

#include "../tests/support/blind_platform.h"
#include "../tests/support/temporary_directory.h"
#include "app/scene_table.h"
#include "drive/driver.h"
#include "geometry/euclid.h"
#include "scenes/play/map_node.h"
#include "services/new_model.h"
#include "services/scenes.h"

// Whole frames of the play scene, from the pointer to the finished draw list. One in which a card
// is dragged should stay under a millisecond, and an idle one must leave the board's outline alone.

namespace quorin {
namespace {

/// The last octagram level with all its cards on the board, one of them selected.
class CrowdedBoard {
  TemporaryDirectory home_;
  BlindRenderer renderer_;
  BlindTextShaper text_shaper_;

 public:
  CrowdedBoard() {
    const int last = static_cast<int>(Chapter::octagram8.mapNames().size());
    model_ = NewModel({last, Chapter::octagram8});
    Scenes::LoadGame(model_);
    driver.Wait(4);
    for (const Card& card : model_->startedMap().cards) {
      model_->set_selectedCardId(card.id);
      model_->setVisible(true, card.id);
    }
    driver.Wait(1);
    counting_ = driver.engine.scene().root().FindFirst<MapNode>()->redrawn.Connect(
        [this](const PathSet&) { ++redraws_; });
  }

  Vec2 OnBoard(float radians) {
    return driver.engine.scene().camera().WorldToScreen(
        Vec3(Euclid::AtCircleRad(Vec2(0), radians, 3), 0));
  }

  void Report(benchmark::State& state) const {
    state.counters["cards"] = model_->VisibleCardSprites().size();
    state.counters["redraws/frame"] = {redraws_, benchmark::Counter::kAvgIterations};
  }

  Driver driver{renderer_,
                text_shaper_,
                {home_ / "data", home_ / "config", home_ / "pictures"},
                GameScenes(),
                {1920, 1080}};

 private:
  std::shared_ptr<Model> model_;
  Subscription counting_;
  double redraws_ = 0;
};

void PlayDragFrame(benchmark::State& state) {
  CrowdedBoard board;
  board.driver.Down(board.OnBoard(0));
  float radians = 0;
  for (auto _ : state) {
    board.driver.Move(board.OnBoard(radians += 0.05f));
    benchmark::DoNotOptimize(board.driver.engine.Draw());
  }
  board.Report(state);
}

void PlayIdleFrame(benchmark::State& state) {
  CrowdedBoard board;
  for (auto _ : state) {
    board.driver.Frame();
    benchmark::DoNotOptimize(board.driver.engine.Draw());
  }
  board.Report(state);
}

BENCHMARK(PlayDragFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlayIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorin
