/*
 * Mixes waves into a stereo track and shapes the whole in place.
 */
#include "synth/track.h"

#include <algorithm>

namespace quorin::synth {

void Track::Add(const Wave& wave, const Entry& entry) {
  // Maps -1 to 1 onto a quarter turn, so the squares of both gains keep the same sum; at 0 dB a
  // centred wave gets about 0.71 in each channel.
  const double angle = (entry.pan + 1) * std::numbers::pi / 4;
  const double left = Gain(entry.level) * std::cos(angle);
  const double right = Gain(entry.level) * std::sin(angle);
  const std::size_t start = Samples(entry.at);
  for (std::size_t i = 0; i < wave.size() && start + i < size(); ++i) {
    channels[0][start + i] += left * wave[i];
    channels[1][start + i] += right * wave[i];
  }
}

void Track::Normalize(double peak) {
  double largest = 0;
  for (const Wave& channel : channels) {
    for (double sample : channel) largest = std::max(largest, std::abs(sample));
  }
  const double gain = Gain(peak) / largest;
  for (Wave& channel : channels) {
    for (double& sample : channel) sample *= gain;
  }
}

void Track::FadeOut(double seconds) {
  const double length = seconds * kSampleRate;
  for (Wave& channel : channels) {
    // The last sample becomes 0; those before the fade keep their value.
    for (std::size_t i = 0; i < size(); ++i) channel[size() - 1 - i] *= Ease(i / length);
  }
}

void Track::Wrap(double seconds) {
  const std::size_t length = Samples(seconds);
  for (Wave& channel : channels) {
    // The remainder folds a long tail round more than once: with a length of 100, samples 130 and
    // 230 both land on 30.
    for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
  }
}

}  // namespace quorin::synth
