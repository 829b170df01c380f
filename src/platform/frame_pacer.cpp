#include "platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace quorin {

float FramePacer::Wait(int frames_per_second) {
  const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(frames_per_second, 1);
  // Up to one frame of lateness is made up for, so that sleeping never fights the vertical sync.
  due_ = std::max(due_ + period, Clock::now() - period);
  std::this_thread::sleep_until(due_);
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<float>(now - std::exchange(previous_, now)).count();
}

}  // namespace quorin
