/*
 * Puts together the play scene for the model that `Scenes` holds, which must be set by then
 * because its map's form shapes the mask. The board comes first, since the mask also needs its
 * diameter. `GameScene` gets all the nodes along with the model, and the background is added last
 * because its tap calls into the game.
 */
#include "scenes/play/play_scene.h"

#include "interface/scene_kit.h"
#include "scenes/common/sight_node.h"
#include "scenes/play/board_mask.h"
#include "scenes/play/game_scene.h"
#include "scenes/play/map_node.h"
#include "scenes/play/minicards.h"
#include "scenes/play/pause_node.h"
#include "scenes/play/preview_node.h"
#include "scenes/play/solved_card.h"
#include "services/scenes.h"

namespace quorin {

void BuildGameScene(Scene& scene) {
  StartScene(scene);
  const std::shared_ptr<Model> model = Scenes::model();
  Node& root = scene.root();

  MapNode& board = AddMapNode(scene);
  TextNotificationNode& toast = AddToast(scene.AddCanvas("ToastCanvas"), "CardSaved");
  // Before the mask, so that its stars lie behind the card.
  SolvedCard& solved_card = scene.Add("SolvedCard").Add<SolvedCard>(toast);
  // Designated initialisers must follow the order of declaration in `PlayNodes` and are evaluated
  // in it. Reordering the fields there therefore also changes the order in which these nodes are
  // added.
  const PlayNodes nodes{
      .mapNode = board,
      .previewNode = scene.Add("PreviewNode").Add<PreviewNode>(),
      .minicards = AddMinicards(scene),
      .mask = scene.Add("Mask").Add<BoardMask>(model->level().map.form(), board.renderDiameter()),
      .pauseButton = AddPinnedButton(root, "PauseButton", ShapeName::dot, Edge::kTopLeft),
      .sightButton = AddPinnedButton(root, "SightButton", ShapeName::sight, Edge::kTopRight),
      .undoButton = AddPinnedButton(root, "UndoButton", ShapeName::undo, Edge::kBottomRight),
      .pauseNode = AddPauseNode(scene),
      .sightNode = AddSightChooser(scene),
      .solvedCard = solved_card,
      .canvas = scene.AddCanvas(),
  };
  GameScene& game = scene.Add(PlayController::kNodeName).Add<GameScene>(nodes, model);
  AddBackground(scene, [&game] { game.BgTap(); });
}

}  // namespace quorin
