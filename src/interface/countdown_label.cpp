/*
 * Adds up frame times and reports on each new whole second. `reported_second_` starts at -1, so
 * second 0 is reported too, as the full `duration`.
 */
#include "interface/countdown_label.h"

#include <utility>

namespace quorin {

void CountdownLabel::OnFrame(float delta_time) {
  if (fired_) return;
  time_ += delta_time;
  const int second = static_cast<int>(time_);
  if (std::exchange(reported_second_, second) != second) {
    setString.Invoke(std::to_string(duration - second));
  }
  fired_ = time_ >= duration;
  if (fired_) fire.Invoke();
}

}  // namespace quorin
