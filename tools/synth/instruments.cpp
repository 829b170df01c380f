#include "synth/instruments.h"

#include <complex>
#include <random>
#include <span>

namespace quorin::synth {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;

/// A note is computed for this many times its ring, by when it has fallen 90 dB.
constexpr double kRingsToSilence = 1.5;

/// One way in which a body vibrates. Frequency and ring are relative to the fundamental's.
struct Mode {
  double frequency;
  double level;
  double ring;
};

/// What is left of a vibration after one sample.
double Decay(double ring) { return Gain(-60 / (ring * kSampleRate)); }

void AddSine(Wave& wave, double hertz, double level, double decay) {
  const std::complex<double> step = std::polar(decay, hertz * kRadiansPerHertz);
  std::complex<double> phasor = Gain(level);
  for (double& sample : wave) {
    sample += phasor.imag();
    phasor *= step;
  }
}

Wave Shaped(Wave wave, double attack, double release) {
  for (std::size_t i = 0; i < wave.size(); ++i) {
    wave[i] *= Ease(i / (attack * kSampleRate));
    wave[i] *= Ease((wave.size() - 1 - i) / (release * kSampleRate));
  }
  return wave;
}

/// A struck body. The softer the mallet, the longer the `attack`.
Wave Strike(std::span<const Mode> modes, double attack, Pitch pitch, double ring) {
  // Felt and yarn barely stir the modes above this, which keeps high notes from turning shrill.
  constexpr double kMalletHertz = 3500;
  Wave wave(Samples(ring * kRingsToSilence));
  for (const Mode& mode : modes) {
    const double hertz = pitch.hertz() * mode.frequency;
    const double muffling = 10 * std::log10(1 + std::pow(hertz / kMalletHertz, 4));
    AddSine(wave, hertz, mode.level - muffling, Decay(ring * mode.ring));
  }
  return Shaped(std::move(wave), attack, ring * (kRingsToSilence - 1));
}

/// A resonant filter whose centre may move from sample to sample.
class BandPass {
 public:
  double operator()(double input, double hertz) {
    constexpr double kWidth = 0.8;
    const double rate = 2 * std::sin(hertz * kRadiansPerHertz / 2);
    low_ += rate * band_;
    band_ += rate * (input - low_ - kWidth * band_);
    return band_;
  }

 private:
  double low_ = 0;
  double band_ = 0;
};

}  // namespace

Wave Marimba(Pitch pitch, double ring) {
  static constexpr Mode kModes[] = {{1, 0, 1},        {2, -22, 0.5},    {2.76, -20, 0.08},
                                    {3.99, -11, 0.3}, {6.3, -24, 0.06}, {9.9, -22, 0.1}};
  return Strike(kModes, 0.003, pitch, ring);
}

Wave Woodblock(Pitch pitch, double ring) {
  static constexpr Mode kModes[] = {{0.5, -10, 0.6},  {1, 0, 1},         {1.51, -8, 0.5},
                                    {2.27, -9, 0.35}, {3.18, -14, 0.25}, {4.41, -18, 0.15}};
  return Strike(kModes, 0.002, pitch, ring);
}

Wave Glass(Pitch pitch, double ring) {
  // No bowl is quite round, so its modes come in close pairs that beat against each other.
  static constexpr Mode kModes[] = {{1, 0, 1},         {1.0025, -11, 0.9}, {2, -17, 0.6},
                                    {2.004, -24, 0.6}, {3.01, -22, 0.3},   {4.17, -24, 0.12},
                                    {5.43, -26, 0.06}};
  return Strike(kModes, 0.006, pitch, ring);
}

Wave Piano(Pitch pitch, double ring) {
  // Stiff strings stretch their overtones sharp. The lowest two have a loud, brief part and a
  // quiet, long one, as the strings of one key fall out of step.
  static constexpr Mode kModes[] = {{1, -2, 0.35},       {1.0007, -5, 1},    {2.001, -10, 0.3},
                                    {2.0024, -15, 0.75}, {3.004, -17, 0.45}, {4.01, -22, 0.3},
                                    {5.02, -28, 0.22},   {6.035, -33, 0.16}, {8.08, -40, 0.1}};
  return Strike(kModes, 0.011, pitch, ring);
}

Wave Droplet(Pitch pitch, double ring) {
  constexpr double kSlideDepth = 0.3, kSlideSeconds = 0.012, kOvertone = 0.15, kAttack = 0.005;
  const double decay = Decay(ring);
  Wave wave(Samples(ring * kRingsToSilence));
  double phase = 0, gain = 1;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    wave[i] = gain * (std::sin(phase) + kOvertone * gain * std::sin(2 * phase));
    const double slide = 1 - kSlideDepth * std::exp(i / (-kSlideSeconds * kSampleRate));
    phase += slide * pitch.hertz() * kRadiansPerHertz;
    gain *= decay;
  }
  return Shaped(std::move(wave), kAttack, ring * (kRingsToSilence - 1));
}

Wave Pad(Pitch pitch, double seconds, double fade) {
  constexpr double kHarmonicLevels[] = {0, -9, -17, -24, -33, -40};
  // Two quieter voices, a little flat and a little sharp, keep the note slowly moving.
  constexpr double kFlat = 0.9987, kSharp = 1.0021, kChorusLevel = -13;
  Wave wave(Samples(seconds));
  double hertz = 0;
  for (double level : kHarmonicLevels) {
    hertz += pitch.hertz();
    AddSine(wave, hertz, level, 1);
    AddSine(wave, hertz * kFlat, level + kChorusLevel, 1);
    AddSine(wave, hertz * kSharp, level + kChorusLevel, 1);
  }
  return Shaped(std::move(wave), fade, fade);
}

Wave Breath(Pitch from, Pitch to, double seconds) {
  constexpr double kSwell = 0.4;
  // Brings the filtered noise to about the level of a struck note.
  constexpr double kMakeUp = 3;
  // The standard fixes this generator's numbers, but not those of its distributions.
  std::mt19937 random;
  BandPass first, second;
  Wave wave(Samples(seconds));
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double noise = 2.0 * random() / std::mt19937::max() - 1;
    const double progress = static_cast<double>(i) / wave.size();
    const double hertz = from.hertz() * std::pow(to.hertz() / from.hertz(), progress);
    wave[i] = kMakeUp * second(first(noise, hertz), hertz);
  }
  return Shaped(std::move(wave), seconds * kSwell, seconds * (1 - kSwell));
}

}  // namespace quorin::synth
