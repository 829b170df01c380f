#include "app/scene_table.h"

namespace quorin {

SceneTable GameScenes() {
  return {
      {"ExitScene", [](Scene&) {}},
  };
}

}  // namespace quorin
