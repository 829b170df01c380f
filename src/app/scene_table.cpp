#include "app/scene_table.h"

#include "scenes/menus/chapters_scene.h"
#include "scenes/menus/inter_chapter_scene.h"
#include "scenes/menus/logo_node.h"
#include "scenes/menus/test_node.h"
#include "services/scenes.h"

namespace quorin {

SceneTable GameScenes() {
  return {
      {"ExitScene", [](Scene&) {}},
      {Scenes::ChaptersKey, BuildChaptersScene},
      {Scenes::InterChapterKey, BuildInterChapterScene},
      {kLogoScene, BuildLogoScene},
      {kTestScene, BuildTestScene},
  };
}

}  // namespace quorin
