/*
 * Hands the model's scheme to the camera and the buttons directly, while the board and the tray
 * are told to refresh themselves.
 */
#include "scenes/play/repaint.h"

#include "engine/engine.h"
#include "interface/scene_kit.h"

namespace quorin {

void Repaint(const Model& model, MapNode& board, Minicards& tray) {
  const Scene& scene = Engine::Current().scene();
  scene.camera().background = model.scheme.backgroundColor;
  SetButtonsScheme(scene.root(), model.scheme);
  board.updateColor();
  tray.UpdateColors();
}

}  // namespace quorin
