#pragma once

#include <memory>

#include "engine/node.h"
#include "gameplay/model.h"
#include "interface/node_helpers.h"
#include "scenes/play/play_nodes.h"
#include "services/play_controller.h"

namespace quorin {

class BoardDebug;
class Tutorial;
struct Notification;

/// The controller of one level in play. It opens the level, answers the buttons, watches for the
/// solution, records it and moves on.
class GameScene : public Component, public PlayController {
 public:
  GameScene(Node& node, const PlayNodes& nodes, std::shared_ptr<Model> model);

  const Model& model() const { return *model_; }

  bool IsTutorial() const override { return chapter() == Chapter::tutorial; }
  bool IsPaused() const override;

  static void TapFx();
  void PauseTap() override;
  void ResumeTap();
  void UndoTap();
  void SightTap();
  void LanguageTap();
  void CloseLanguageTap();
  /// Closes the pause strip, or else clears the selection.
  void BgTap();
  void ShowTargetMap();
  void HideTargetMap();

  // The ways out.

  void LevelpackTap() override;
  void TreeTap();
  void SettingsTap();
  void Restart();
  void PrevLevel();
  /// After the last level comes the tree, and after a player's own puzzle its solved card.
  void NextLevel();
  void NextChapter() { TreeTap(); }

 private:
  const Chapter& chapter() const { return model_->levelId().chapter; }

  void OnFirstFrame() override;
  void OnFrame(float) override;

  void BindButtons();
  void RegisterObservers();
  Routine StartUp();
  Routine StartUI();
  void AutoResize();
  void Layout();
  void UpdateButtons();
  void SetPaused(bool paused);
  void SightChanged(const Notification& note);
  void updateSight();

  void HistoryChanged() { is_history_changed_ = true; }
  void CheckCompletion();
  void RecordSolution() const;
  Routine Celebrate();
  void ShowSolvedCard();

  PlayNodes nodes_;
  std::shared_ptr<Model> model_;
  Tutorial& tutorial_;
  Handle<BoardDebug> debug_;
  Handle<Node> language_tab_;
  VisibleSizeWatcher screen_;
  bool is_history_changed_ = true;
  /// The start-up is over, and the pointer reaches the scene.
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace quorin
