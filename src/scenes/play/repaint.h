#pragma once

#include "scenes/play/map_node.h"
#include "scenes/play/minicards.h"

namespace quorin {

/// Brings the model's scheme to the background, the board, the tray and every button of the running
/// scene, hidden ones and the pause strip's included.
void Repaint(const Model& model, MapNode& board, Minicards& tray);

}  // namespace quorin
