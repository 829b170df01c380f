#include "synth/reverb.h"

namespace quorin::synth {
namespace {

// Lengths in samples. They are primes, so that the echoes do not pile up into a flutter.
constexpr std::size_t kPathLengths[] = {1117, 1361, 1597, 1867, 2203, 2557, 2939, 3413};
constexpr std::size_t kScatterLengths[] = {149, 223, 389, 587};

/// Smears each sample into a burst without colouring the sound: an all-pass filter.
void Scatter(Wave& wave, std::size_t delay) {
  constexpr double kFeedback = 0.6;
  Wave line(delay);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double delayed = line[i % delay];
    line[i % delay] = wave[i] + kFeedback * delayed;
    wave[i] = delayed - kFeedback * line[i % delay];
  }
}

/// The way from one wall to the next, on which a sound grows quieter and duller.
class EchoPath {
 public:
  EchoPath(std::size_t length, double ring)
      : line_(length), gain_(Gain(-60.0 * length / (ring * kSampleRate))) {}

  double arriving() const { return line_[position_]; }

  void Send(double sample) {
    constexpr double kBrightness = 0.55;
    dulled_ += kBrightness * (sample - dulled_);
    line_[position_] = gain_ * dulled_;
    position_ = (position_ + 1) % line_.size();
  }

 private:
  Wave line_;
  double gain_;
  std::size_t position_ = 0;
  double dulled_ = 0;
};

}  // namespace

// A feedback delay network: every path feeds every other through a reflection that loses nothing.
// The paths take turns at serving the left and the right channel.
void Reverberate(Track& track, const Room& room) {
  std::array<Wave, 2> sources = track.channels;
  for (Wave& source : sources) {
    for (std::size_t length : kScatterLengths) Scatter(source, length);
  }
  std::vector<EchoPath> paths;
  for (std::size_t length : kPathLengths) paths.emplace_back(length, room.ring);

  // The energy that a room holds grows with its ring.
  const double wet = Gain(room.level) / std::sqrt(2 * paths.size() * room.ring);
  for (std::size_t i = 0; i < track.size(); ++i) {
    double reflected = 0;
    for (const EchoPath& path : paths) reflected += 2 * path.arriving() / paths.size();
    for (std::size_t p = 0; p < paths.size(); ++p) {
      const double echo = paths[p].arriving();
      track.channels[p % 2][i] += wet * echo;
      paths[p].Send(sources[p % 2][i] + echo - reflected);
    }
  }
}

}  // namespace quorin::synth
