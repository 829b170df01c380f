/*
 * Times actions by a chosen clock and condenses the samples, with all times in milliseconds.
 */
#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

namespace quorin {

inline double Milliseconds(clockid_t clock) {
  timespec now;
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// The milliseconds that `action` takes.
double Time(const auto& action, clockid_t clock = CLOCK_MONOTONIC) {
  const double start = Milliseconds(clock);
  action();
  return Milliseconds(clock) - start;
}

// Sorts its own copy. An even count gives the upper of the middle two, so 1, 2, 3, 4 yields 3; an
// empty list throws.
inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

inline double Mean(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end()) / values.size();
}

}  // namespace quorin
