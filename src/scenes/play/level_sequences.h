#pragma once

#include <functional>

#include "engine/routine.h"
#include "gameplay/model.h"
#include "scenes/play/play_nodes.h"

// How a level opens and closes. The last picture of one level's success is the first picture of the
// next level's start-up. `nodes` and `model` must live as long as the scene.

namespace quorin {

/// Shows the target large, turns it over to the empty board, and grows that until it fills the
/// screen. It ends after about two seconds.
Routine StartUpAnimation(const PlayNodes& nodes, const Model& model);

/// Rings the solved board, shrinks the screen back to it, and turns it over to what comes next: the
/// next target, a tick at the end of a chapter, or the card of a player's own puzzle.
void FinishAnimation(const PlayNodes& nodes, const Model& model, std::function<void()> then);

}  // namespace quorin
