#pragma once

#include "interface/scene_kit.h"

namespace quorin {

/// An empty screen, from which the back key quits.
inline void BuildExitScene(Scene& scene) { StartScene(scene); }

}  // namespace quorin
