#pragma once

#include "model/sight.h"

namespace quorin {

/// All that a level in play needs of the world outside: how the player sees, hears and feels it.
class PlayerContext {
 public:
  virtual ~PlayerContext() = default;

  virtual Sight sight() const = 0;

  /// A card has been shown or hidden.
  virtual void PlayCardSound() = 0;

  /// The selection has changed: a light haptic tick.
  virtual void GiveHapticTick() = 0;
};

}  // namespace quorin
