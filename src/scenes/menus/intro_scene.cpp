/*
 * Sends the player on as soon as the game starts, choosing both the background colour and the next
 * scene by whether the tutorial is solved.
 */
#include "scenes/menus/intro_scene.h"

#include "gameplay/notification_center.h"
#include "scenes/common/menu_scheme.h"
#include "services/my_settings.h"
#include "services/records.h"
#include "services/scenes.h"
#include "services/shared_startups.h"

namespace quorin {

Routine IntroScene::Route() {
  const bool taught = Records::Instance()->allSolved(Chapter::tutorial);
  const ColorScheme scheme = taught ? MenuScheme() : ColorScheme::whiteOnBlack;
  camera().background = scheme.backgroundColor;
  co_await Seconds(0.05f);

  NotificationCenter::Default().Clear();
  if (taught) {
    Scenes::LoadTree();
  } else {
    // The chapters scene opens at the stored chapter, so a new player will find it at this one.
    MySettings::SaveChaptersIndex(Chapter::tetragon);
    Scenes::LoadGame(Chapter::tutorial, false);
  }
}

void BuildIntroScene(Scene& scene) {
  SharedStartups::AddTo(scene);
  scene.Add("IntroScene").Add<IntroScene>();
}

}  // namespace quorin
