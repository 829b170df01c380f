#pragma once

#include <memory>

#include "gameplay/mutable_model.h"

namespace quorin {

// Models that use the player's own sight, sound and haptics.

std::shared_ptr<Model> NewModel(Level level, LevelIdentifier id);

/// A built-in level. Null if the chapter has no such level.
std::shared_ptr<Model> NewModel(const LevelIdentifier& id);

std::shared_ptr<MutableModel> NewMutableModel(Level level, LevelIdentifier id);

}  // namespace quorin
