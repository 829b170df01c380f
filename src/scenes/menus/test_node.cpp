/*
 * Feeds each level's restored map to a difference detector and logs the levels that it does not
 * report as completed. Checking one level a frame lets the engine go on running in between.
 */
#include "scenes/menus/test_node.h"

#include "base/log.h"
#include "catalogue/the_game.h"
#include "gameplay/map_diff_xor.h"
#include "interface/scene_kit.h"

namespace quorin {

Routine TestNode::CheckAll() {
  for (const Chapter& chapter : TheGame::chapters()) {
    for (const MapName& address : chapter.mapNames()) {
      Check(address);
      co_await NextFrame();
    }
  }
  Log("completed!");
}

void TestNode::Check(const MapName& address) const {
  const Level level = levels_(address);
  MapDiffXOR detector(level.map);
  // Called for its effect on the detector, so it has to come before `completed()`; the returned
  // value is not used.
  detector.isMapChanged(level.GetRestoredMap().TransformedBy(level.restoreTransformationForQR()),
                        0);
  if (detector.completed()) return;
  Log("{}{}: {}, {}", address.name, address.n, detector.completed(), detector.lastArea());
}

void BuildTestScene(Scene& scene) {
  StartScene(scene);
  scene.Add("TestNode").Add<TestNode>();
}

}  // namespace quorin
