#pragma once

#include <cmath>
#include <string_view>

namespace quorin::synth {

/// A note of the equal-tempered scale, written as in a score: "A4", "F#5".
class Pitch {
 public:
  consteval Pitch(const char* name) {
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    const std::string_view text = name;
    const int step = static_cast<int>(kOctave.find(text.front())) + (text[1] == '#');
    semitones_from_a4_ = 12 * (text.back() - '4') + step - static_cast<int>(kOctave.find('A'));
  }

  double hertz() const { return 440 * std::exp2(semitones_from_a4_ / 12.0); }

 private:
  int semitones_from_a4_ = 0;
};

}  // namespace quorin::synth
