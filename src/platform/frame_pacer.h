#pragma once

#include <chrono>

namespace quorin {

/// Keeps frames to a rate by sleeping, where the display's own pace does not.
class FramePacer {
 public:
  /// Waits until the next frame is due, and returns the seconds since the previous one.
  float Wait(int frames_per_second);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point previous_ = Clock::now();
  Clock::time_point due_ = previous_;
};

}  // namespace quorin
