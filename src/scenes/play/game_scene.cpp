/*
 * Runs one level from opening to exit. The first frame loads the model into the board, preview and
 * pause strip, then starts a routine that plays the opening, fills the tray and at last lets the
 * pointer in. From then on each frame adjusts the layout, judges the board if the history has
 * changed, and updates the buttons. A completed board sets `finished_`, is recorded, and goes to
 * the closing animation, which ends in NextLevel. The ways out go through Leave or LeaveFor.
 */
#include "scenes/play/game_scene.h"

#include <utility>

#include "base/log.h"
#include "engine/engine.h"
#include "gameplay/notification_center.h"
#include "interface/button_shaper.h"
#include "scenes/common/sight_node.h"
#include "scenes/play/beside_board.h"
#include "scenes/play/board_debug.h"
#include "scenes/play/language_tab.h"
#include "scenes/play/level_sequences.h"
#include "scenes/play/pause_node.h"
#include "scenes/play/preview_node.h"
#include "scenes/play/repaint.h"
#include "scenes/play/solved_card.h"
#include "scenes/play/tutorial.h"
#include "services/developer_mode.h"
#include "services/my_settings.h"
#include "services/records.h"
#include "services/scenes.h"
#include "services/sfx.h"
#include "services/shared_startups.h"

namespace quorin {
namespace {

// From the arrival of the tray.
constexpr float kInputDelay = 0.6f;
// A little longer than the input delay, so the pointer already works when the tutorial begins.
constexpr float kTutorialDelay = 0.8f;

// The observers' callbacks capture objects of this scene, so the center is cleared before another
// scene is loaded.
void Leave(void (*load_scene)()) {
  NotificationCenter::Default().Clear();
  load_scene();
}

void LeaveFor(std::shared_ptr<Model> model) {
  NotificationCenter::Default().Clear();
  Scenes::LoadGame(std::move(model));
}

}  // namespace

// The tutorial is given `*model_`, so `model_` has to be declared before `tutorial_`; the
// parameter itself has been moved from by then.
GameScene::GameScene(Node& node, const PlayNodes& nodes, std::shared_ptr<Model> model)
    : Component(node),
      nodes_(nodes),
      model_(std::move(model)),
      tutorial_(node.Add<Tutorial>(nodes, *model_)) {
  // Outside developer mode `debug_` stays empty, so it has to be tested before use.
  if (engine().Resident<DeveloperMode>().on)
    debug_ = &nodes.mapNode.node().AddChild("Debug").Add<BoardDebug>(nodes.mapNode, *model_);
  // Stays off until the end of StartUI, so that no tap reaches a level that is still opening.
  engine().scene().raycaster().set_enabled(false);
  BindButtons();
}

// The pause button keeps one role for the whole level: pausing outside the tutorial, leaving for
// the settings in a tutorial that can be closed, and choosing a language in one that cannot.
void GameScene::BindButtons() {
  const auto on_tap = [](ButtonShaper& button) -> Event<>& { return button.events().tapAction; };
  if (!IsTutorial()) {
    on_tap(nodes_.pauseButton).AddListener(TapFx);
    on_tap(nodes_.pauseButton).AddListener([this] { PauseTap(); });
  } else if (Scenes::tutorialCanClose()) {
    nodes_.pauseButton.buttonShape = ShapeName::close;
    on_tap(nodes_.pauseButton).AddListener([this] { SettingsTap(); });
  } else {
    nodes_.pauseButton.buttonShape = ShapeName::lang;
    on_tap(nodes_.pauseButton).AddListener([this] { LanguageTap(); });
  }
  on_tap(nodes_.sightButton).AddListener(TapFx);
  on_tap(nodes_.sightButton).AddListener([this] { SightTap(); });
  // UndoTap picks its own sound, so TapFx is not bound beside it.
  on_tap(nodes_.undoButton).AddListener([this] { UndoTap(); });
  on_tap(nodes_.solvedCard.okButton).AddListener([this] { LevelpackTap(); });
  nodes_.previewNode.downAction.AddListener([this] { ShowTargetMap(); });
  nodes_.previewNode.upAction.AddListener([this] { HideTargetMap(); });
  nodes_.pauseNode.Bind({
      .pack = [this] { LevelpackTap(); },
      .tree = [this] { TreeTap(); },
      .prev = [this] { PrevLevel(); },
      .next = [this] { NextLevel(); },
      .restart = [this] { Restart(); },
      .settings = [this] { SettingsTap(); },
  });
}

// Starting

void GameScene::OnFirstFrame() {
  nodes_.mapNode.LoadModel(model_);
  nodes_.pauseNode.Load(*model_);
  nodes_.previewNode.SetMap(model_->level().map, model_->levelId(), model_->scheme);
  nodes_.sightNode.node().set_active(false);
  Repaint(*model_, nodes_.mapNode, nodes_.minicards);
  RegisterObservers();
  StartRoutine(StartUp());
}

Routine GameScene::StartUp() {
  co_await StartUpAnimation(nodes_, *model_);
  co_await StartUI();
}

void GameScene::RegisterObservers() {
  NotificationCenter& center = NotificationCenter::Default();
  Keep(center.AddObserver(Notification::sight, [this](const auto& note) { SightChanged(note); }));
  Keep(center.AddObserver(Notification::historyChanged, [this](const auto&) { HistoryChanged(); }));
}

Routine GameScene::StartUI() {
  nodes_.minicards.Load(model_);
  Layout();
  nodes_.previewNode.StartIdle();
  tutorial_.runTutorial(kTutorialDelay);
  co_await Seconds(kInputDelay);
  // From here UpdateButtons shows the buttons, and a celebration that was waiting for the start-up
  // may go on.
  started_ = true;
  engine().scene().raycaster().set_enabled(true);
}

// Every frame

void GameScene::OnFrame(float) {
  AutoResize();
  // Comes before the buttons are updated, so a level won in this frame hides them in the same
  // frame.
  CheckCompletion();
  UpdateButtons();
}

void GameScene::AutoResize() {
  if (screen_.Changed()) Layout();
}

// Only sideways, as their height belongs to their bobbing.
void GameScene::Layout() {
  const auto distance = [&](const Node& node) {
    return BesideBoard(camera().VisibleSize().x, nodes_.mapNode.renderDiameter(), node.size().x);
  };
  Node& preview = nodes_.previewNode.node();
  Node& tray = nodes_.minicards.node();
  // The preview stands to the left of the board and the tray to the right, each at a distance that
  // depends on its own width.
  preview.position.x = -distance(preview);
  tray.position.x = distance(tray);
}

void GameScene::UpdateButtons() {
  const bool playing = started_ && !finished_ && !IsPaused();
  nodes_.pauseButton.node().set_active(playing);
  nodes_.sightButton.node().set_active(playing && !IsTutorial());
  // Undo appears with the first move in the history and goes again when the last one has been
  // taken back.
  nodes_.undoButton.node().set_active(playing && !model_->history().empty());
}

// Winning

void GameScene::CheckCompletion() {
  // A change that arrives while the board takes no input is not lost: the flag stays set and the
  // check runs later.
  if (finished_ || !is_history_changed_ || !nodes_.mapNode.isUserInteractionEnabled()) return;
  // Also serves as a stamp. If the detector carries this same time afterwards, the judgement was
  // made in this frame and the flag is cleared; otherwise the next frame tries again.
  const auto now = static_cast<float>(engine().time());
  const bool changed = model_->CheckMapCompletness(now);
  // Once is enough, even if the move turns out to have left the board as it was.
  is_history_changed_ = model_->diffDetector().lastTime() != now;
  if (!changed) return;
  tutorial_.tutorialUpdate();
  if (debug_) debug_->DrawDebudMap();
  if (!model_->completed()) return;

  // Set first, so that the win is handled only once. Recording comes before the celebration, which
  // may have to wait, so the result is kept even if the level is left before the animation ends.
  finished_ = true;
  nodes_.mapNode.set_isUserInteractionEnabled(false);
  nodes_.minicards.set_touchable(false);
  RecordSolution();
  StartRoutine(Celebrate());
}

void GameScene::RecordSolution() const {
  // A level without a map name has no place in the records, so nothing is saved or submitted for
  // it.
  const std::optional<MapName> address = model_->levelId().GetMapName();
  if (!address) return;
  Records& records = *Records::Instance();
  // The solution goes in first, then the chapter is rebuilt and saved, so that the completeness
  // and the total submitted below already include it.
  records.Solved(*address);
  records.Rebuild(chapter());
  records.SaveUncomited();
  SharedStartups::SubmitChapter(chapter(), records.completeness(chapter()));
  SharedStartups::SubmitScore(records.mapNames().size());
}

Routine GameScene::Celebrate() {
  // The last move may have ended while the player was looking elsewhere.
  while (!started_ || language_tab_ || nodes_.sightNode.presentation() > 0) co_await NextFrame();

  // Hidden directly, because SetPaused(false) would make the board and the tray touchable again.
  nodes_.pauseNode.node().set_active(false);
  nodes_.sightNode.node().set_active(false);
  nodes_.previewNode.isUserInteractionEnabled = false;
  // The preview may still be held down, and the closing must show the solved board, not the
  // target.
  HideTargetMap();
  tutorial_.removeTutorial();
  model_->set_selectedCardId(std::nullopt);
  FinishAnimation(nodes_, *model_, [this] { NextLevel(); });
}

// For a player's own puzzle this takes the place of moving on: the scene stays loaded, the preview
// and tray make way, and the pause strip is redrawn with the solved card's screen.
void GameScene::ShowSolvedCard() {
  nodes_.previewNode.node().set_active(false);
  nodes_.minicards.node().set_active(false);
  nodes_.pauseNode.Redraw(nodes_.solvedCard.solvedQRCardScreen(model_->scheme));
}

// Buttons

void GameScene::TapFx() { Sfx::ButtonTap(); }

bool GameScene::IsPaused() const { return nodes_.pauseNode.node().active(); }

void GameScene::PauseTap() {
  // The back key also works from the sight chooser, where the strip could not be seen.
  if (nodes_.sightNode.presentation() > 0) nodes_.sightNode.Close();
  SetPaused(true);
}

void GameScene::ResumeTap() { SetPaused(false); }

// The strip's visibility is itself the paused state that IsPaused reads, so there is no second
// flag to keep in step. Taking touch from the board also cancels a card being turned.
void GameScene::SetPaused(bool paused) {
  nodes_.pauseNode.node().set_active(paused);
  nodes_.mapNode.set_touchable(!paused);
  nodes_.previewNode.set_touchable(!paused);
  nodes_.minicards.set_touchable(!paused);
}

void GameScene::UndoTap() {
  if (finished_) return;
  // Chosen before the undo: with one move in the history the sound is a tap, though the history
  // may be empty a line later.
  Sfx::Play(model_->history().empty() ? SFX::locked : SFX::buttonTap);
  model_->Undo();
}

void GameScene::SightTap() {
  SightNode& chooser = nodes_.sightNode;
  chooser.node().set_active(true);
  // The chapter's own scheme, not the model's, which a chosen sight may have replaced.
  chooser.scheme = chapter().scheme();
  chooser.UpdateSheme();
  chooser.Open();
}

void GameScene::SightChanged(const Notification& note) {
  // A note that carries no Sight is ignored.
  if (note.As<Sight>()) updateSight();
}

void GameScene::updateSight() {
  // The model's scheme is changed first, because the repaint and the preview below take their
  // colours from it.
  model_->scheme = MySettings::SightSchemeOr(chapter().scheme());
  Repaint(*model_, nodes_.mapNode, nodes_.minicards);
  nodes_.previewNode.scheme = model_->scheme;
  nodes_.previewNode.UpdateColors();
  nodes_.previewNode.UpdateFront();
}

void GameScene::LanguageTap() {
  TapFx();
  nodes_.canvas.set_active(false);
  // Added to the scene and not to the canvas, so it can be seen while the canvas is hidden.
  language_tab_ = &engine().scene().Add("LanguageTab");
  language_tab_->Add<LanguageTab>([this] { CloseLanguageTap(); });
}

void GameScene::CloseLanguageTap() {
  TapFx();
  // The handle is not reset here; Celebrate relies on it testing false once the node is gone.
  if (language_tab_) language_tab_->Destroy();
  nodes_.canvas.set_active(true);
}

void GameScene::BgTap() {
  if (finished_) return;
  Log("BgTap{}", IsPaused() ? " Resume" : "");
  IsPaused() ? ResumeTap() : model_->set_selectedCardId(std::nullopt);
}

void GameScene::ShowTargetMap() { nodes_.mapNode.SetShowTargetMap(true); }

void GameScene::HideTargetMap() { nodes_.mapNode.SetShowTargetMap(false); }

void GameScene::LevelpackTap() {
  Leave(chapter() == Chapter::editor ? Scenes::LoadEditorChapter : Scenes::LoadChapters);
}

void GameScene::TreeTap() { Leave(Scenes::LoadTree); }

void GameScene::SettingsTap() { Leave(Scenes::LoadSettings); }

void GameScene::Restart() { LeaveFor(model_->restartedCopy()); }

void GameScene::PrevLevel() {
  // On a level with no predecessor this does nothing.
  if (auto previous = model_->prevModel()) LeaveFor(std::move(previous));
}

void GameScene::NextLevel() {
  if (chapter() == Chapter::editor) return ShowSolvedCard();
  auto next = model_->nextModel();
  next ? LeaveFor(std::move(next)) : NextChapter();
}

}  // namespace quorin
