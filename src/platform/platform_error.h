#pragma once

#include <stdexcept>

namespace quorin {

/// The machine lacks something the game cannot run without. The message is one line for the player.
struct PlatformError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace quorin
