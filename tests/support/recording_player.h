#pragma once

#include "gameplay/player_context.h"

namespace quorin {

/// A player who counts what reaches them.
struct RecordingPlayer final : PlayerContext {
  Sight sight() const override { return chosen_sight; }
  void PlayCardSound() override { ++sounds; }
  void GiveHapticTick() override { ++ticks; }

  Sight chosen_sight = Sight::regular;
  int sounds = 0;
  int ticks = 0;
};

}  // namespace quorin
