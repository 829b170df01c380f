/*
 * Pairs each scene's key with the function that builds it, so that code holding only a name can
 * reach the scene. The functions are named here, not called, so making the table builds no scene.
 */
#include "app/scene_table.h"

#include "editor/editor_chapter_scene.h"
#include "editor/editor_scene.h"
#include "scenes/menus/chapters_scene.h"
#include "scenes/menus/exit_scene.h"
#include "scenes/menus/inter_chapter_scene.h"
#include "scenes/menus/intro_scene.h"
#include "scenes/menus/logo_node.h"
#include "scenes/menus/settings_scene.h"
#include "scenes/menus/test_node.h"
#include "scenes/menus/tree_scene.h"
#include "scenes/menus/whishlist_scene.h"
#include "scenes/play/play_scene.h"
#include "services/scenes.h"

namespace quorin {

SceneTable GameScenes() {
  // `Options` starts out with `Scenes::IntroKey`, so that entry has to stay for the default to
  // name a known scene.
  return {
      {Scenes::TreeKey, BuildTreeScene},
      {Scenes::SettingsKey, BuildSettingsScene},
      {Scenes::WishlistKey, BuildWishlistScene},
      {Scenes::ExitKey, BuildExitScene},
      {Scenes::IntroKey, BuildIntroScene},
      {Scenes::GameKey, BuildGameScene},
      {Scenes::ChaptersKey, BuildChaptersScene},
      {Scenes::InterChapterKey, BuildInterChapterScene},
      {Scenes::EditorChapterScene, BuildEditorChapterScene},
      {Scenes::EditorScene, BuildEditorScene},
      {kLogoScene, BuildLogoScene},
      {kTestScene, BuildTestScene},
  };
}

}  // namespace quorin
