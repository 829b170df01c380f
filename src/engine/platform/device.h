#pragma once

#include <string>

namespace quorin {

/// What the game asks of the machine beyond picture and sound.
class Device {
 public:
  virtual ~Device() = default;

  /// Hands an address to the player's browser or mail program.
  virtual void OpenLink(const std::string& address) = 0;

  /// One short tick, where there is anything to feel it with.
  virtual void HapticTick() = 0;
};

}  // namespace quorin
