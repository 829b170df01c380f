#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace quorin::synth {

constexpr int kSampleRate = 44100;

constexpr std::size_t Samples(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

inline double Gain(double decibels) { return std::pow(10, decibels / 20); }

/// Rises from 0 at 0 to 1 at 1, with a corner at neither end, and stays there.
inline double Ease(double x) { return x < 1 ? 0.5 - 0.5 * std::cos(std::numbers::pi * x) : 1; }

/// One channel of samples; full scale is 1.
using Wave = std::vector<double>;

/// When, how loudly and where a wave enters a track.
struct Entry {
  double at = 0;     ///< Seconds.
  double level = 0;  ///< Decibels.
  double pan = 0;    ///< From -1, left, to 1, right.
};

/// A stereo recording of a fixed length.
struct Track {
  explicit Track(double seconds) : channels{Wave(Samples(seconds)), Wave(Samples(seconds))} {}

  std::size_t size() const { return channels[0].size(); }

  /// Mixes `wave` in; what would sound beyond the end is dropped.
  void Add(const Wave& wave, const Entry& entry = {});

  /// Scales the track so that its largest sample lies at `peak` decibels from full scale.
  void Normalize(double peak);

  /// Brings the last `seconds` smoothly down to silence.
  void FadeOut(double seconds);

  /// Makes a seamless loop of `seconds`: what rings on beyond that is mixed into the beginning.
  void Wrap(double seconds);

  std::array<Wave, 2> channels;
};

}  // namespace quorin::synth
