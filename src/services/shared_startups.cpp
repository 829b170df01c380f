/*
 * Brings the services up when a scene is built, then watches for the back key in each frame. The
 * constructor prepares progress, language and artwork, and starts the sign-in if the tutorial is
 * solved; the music waits for the first frame. What the back key does depends on the running scene
 * and, within a level, on whether play is paused.
 */
#include "services/shared_startups.h"

#include "base/files.h"
#include "base/log.h"
#include "base/resources.h"
#include "outlines/svg_font.h"
#include "outlines/svg_map.h"
#include "services/localize.h"
#include "services/my_settings.h"
#include "services/play_controller.h"
#include "services/records.h"
#include "services/scenes.h"
#include "services/sfx.h"

namespace quorin {
namespace {

std::optional<std::string> ReadResource(std::string_view name) {
  std::error_code error;
  std::string text = ReadFile(ResourcePath(name), error, kMaxSmallFileBytes);
  if (!error) return text;
  Log("SharedStartups: cannot read {}: {}", name, error.message());
  return std::nullopt;
}

void LoadArtwork() {
  // The font and the name are static and outlast the scene, so a later scene does not read them
  // again. One that could not be read is still null, and the next scene to add this component
  // tries again.
  if (!GlyphHelper::Font::svg) {
    if (const auto text = ReadResource("OldNumbers.svg"))
      GlyphHelper::Font::svg = SvgFont::LoadSvg(*text);
  }
  if (!SvgMap::quorinNameSvg) SvgMap::quorinNameSvg = ReadResource("QuorinName.svg");
}

PlayController* FindPlayController(const Scene& scene) {
  if (scene.name() != Scenes::GameKey) return nullptr;
  const Node* const logic = scene.root().Find(PlayController::kNodeName);
  return logic ? logic->Get<PlayController>() : nullptr;
}

const Sight& After(const Sight& sight) {
  if (sight == Sight::regular) return Sight::blackOnWhite;
  return sight == Sight::blackOnWhite ? Sight::whiteOnBlack : Sight::regular;
}

}  // namespace

SharedStartups& SharedStartups::AddTo(Scene& scene) {
  constexpr int kFrameRate = 60;
  return scene.Add("SharedStartups").Add<SharedStartups>(kFrameRate);
}

SharedStartups* SharedStartups::OnScene() {
  return engine().scene().root().FindFirst<SharedStartups>();
}

SharedStartups::SharedStartups(Node& node, int targetFrameRate) : Component(node) {
  engine().target_frame_rate = targetFrameRate;
  // Null while the engine is being torn down, hence the test before the sign-in.
  const Records* const records = Records::Instance();
  Localize::Instance();
  LoadArtwork();
  if (records && records->allSolved(Chapter::tutorial)) AwakeGooglePlay();
}

void SharedStartups::OnFirstFrame() { Sfx::Start(); }

void SharedStartups::OnFrame(float) {
  if (engine().input().WentDown(Key::kBack)) QuitGame();
}

void SharedStartups::QuitGame() {
  const Scene& scene = engine().scene();
  // A game scene whose controller is not found gives null here and ends in the last branch, which
  // loads the tree, so the key still works there.
  if (PlayController* const play = FindPlayController(scene)) {
    if (play->IsTutorial()) return ImmediatelyQuitGame();
    play->IsPaused() ? play->LevelpackTap() : play->PauseTap();
  } else if (scene.name() == Scenes::TreeKey || scene.name() == Scenes::ExitKey) {
    ImmediatelyQuitGame();
  } else {
    Scenes::LoadTree();
  }
}

void SharedStartups::ImmediatelyQuitGame() { engine().Quit(); }

void SharedStartups::ToggleSight() {
  Sfx::ButtonTap();
  MySettings::set_sight(After(MySettings::sight()));
}

void SharedStartups::ModTog() {
  if (!engine().input().WentDown(Key::kG)) return;
  MySettings::set_godMod(!MySettings::godMod());
  const std::string& scene = engine().scene().name();
  // These two scenes are loaded again so that they are built under the changed mode; elsewhere
  // only the setting changes.
  if (scene == Scenes::TreeKey || scene == Scenes::ChaptersKey) engine().LoadScene(scene);
}

}  // namespace quorin
