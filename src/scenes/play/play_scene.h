#pragma once

#include "engine/scene.h"

namespace quorin {

/// The scene in which `Scenes::model` is played.
void BuildGameScene(Scene& scene);

}  // namespace quorin
