#pragma once

#include "engine/scene.h"

namespace quorin {

/// Every scene of the game, by name.
SceneTable GameScenes();

}  // namespace quorin
