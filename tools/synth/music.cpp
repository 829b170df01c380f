#include "synth/music.h"

#include <algorithm>
#include <random>

#include "synth/instruments.h"
#include "synth/reverb.h"

namespace quorin::synth {
namespace {

// Twelve phrases of eight slow beats, a second each. Times within a phrase are in seconds.
constexpr double kPhraseSeconds = 8;

struct Note {
  double at;
  Pitch pitch;
};

struct Phrase {
  Pitch bass;
  std::array<Pitch, 3> chord;
  std::vector<Note> melody;
  std::vector<Note> bowls;
};

// clang-format off
const Phrase kPhrases[] = {
    // The theme, which comes to rest on the dominant.
    {"D3",  {"A3", "E4", "F#4"}, {{3, "A4"}, {4, "F#5"}, {5.5, "E5"}, {6, "D5"}}},
    {"G2",  {"B3", "D4", "F#4"}, {{0, "B4"}, {4, "D5"}, {5, "A4"}}, {{6.5, "A5"}}},
    {"B2",  {"A3", "D4", "F#4"}, {{3, "B4"}, {4, "F#5"}, {5.5, "E5"}, {6, "D5"}}},
    {"A2",  {"A3", "D4", "E4"},  {{0, "E5"}}, {{4, "A5"}, {5.5, "E6"}}},
    // It returns, and climbs.
    {"F#2", {"A3", "D4", "F#4"}, {{3, "D5"}, {4, "A5"}, {5.5, "F#5"}, {6, "E5"}}},
    {"G2",  {"B3", "D4", "A4"},  {{0, "F#5"}, {3, "A5"}, {4, "B5"}, {5.5, "A5"}, {6, "F#5"}}},
    {"E2",  {"G3", "D4", "F#4"}, {{0, "E5"}, {4, "B4"}, {5.5, "D5"}, {6, "F#5"}}, {{2.5, "B5"}}},
    {"A2",  {"A3", "D4", "E4"},  {{0, "E5"}, {4, "B4"}, {5, "A4"}}},
    // The bowls recall it, and the piano leads home.
    {"B2",  {"A3", "D4", "F#4"}, {}, {{3, "F#5"}, {4, "D6"}, {5.5, "B5"}, {6, "A5"}}},
    {"G2",  {"B3", "D4", "F#4"}, {{4, "D5"}, {5.5, "B4"}, {6, "A4"}}, {{0, "B5"}}},
    {"E2",  {"G3", "B3", "D4"},  {{0, "B4"}, {4, "F#4"}, {5.5, "A4"}, {6, "B4"}}},
    {"A2",  {"A3", "D4", "E4"},  {{0, "A4"}}, {{3.5, "E5"}}},
};
// clang-format on

constexpr double kLoopSeconds = std::size(kPhrases) * kPhraseSeconds;
/// Long enough for the last notes and their echoes to die away.
constexpr double kTailSeconds = 16;
/// Each chord begins to swell this long before its phrase, under the ebbing of the last.
constexpr double kLeadIn = 1.5;
constexpr Room kRoom{.ring = 4.5, .level = -4};
constexpr double kPeak = -16;

/// Plays each note a little late and a little soft, as a hand does, but the same on every run.
class Hand {
 public:
  Entry operator()(Entry entry) {
    constexpr double kLatest = 0.03, kSoftest = 2.5;
    entry.at += kLatest * Chance();
    entry.level -= kSoftest * Chance();
    return entry;
  }

 private:
  double Chance() { return static_cast<double>(random_()) / std::mt19937::max(); }

  std::mt19937 random_;
};

void PlayPad(Track& track, const Phrase& phrase, double at) {
  const auto held = [](Pitch pitch) {
    return Pad(pitch, kPhraseSeconds + 2 * kLeadIn, 2.5 * kLeadIn);
  };
  track.Add(held(phrase.bass), {.at = at, .level = -22});
  for (double pan = -0.5; Pitch pitch : phrase.chord) {
    track.Add(held(pitch), {.at = at, .level = -23, .pan = pan});
    pan += 0.5;
  }
}

void PlayPiano(Track& track, const Phrase& phrase, double at, Hand& hand) {
  // The left hand spreads the chord upwards from the bass.
  track.Add(Piano(phrase.bass, 9), hand({.at = at, .level = -6, .pan = -0.1}));
  for (double delay = 1; Pitch pitch : phrase.chord) {
    track.Add(Piano(pitch, 7), hand({.at = at + delay, .level = -7 - delay, .pan = -0.25}));
    delay += 0.5;
  }
  for (const Note& note : phrase.melody) {
    const bool on_the_beat = note.at == std::floor(note.at);
    track.Add(Piano(note.pitch, 6),
              hand({.at = at + note.at, .level = on_the_beat ? -3.0 : -6.0, .pan = 0.15}));
  }
}

/// Each bowl is echoed from side to side.
void PlayBowls(Track& track, const Phrase& phrase, double at) {
  constexpr Entry kEchoes[] = {{0, -13, 0.4}, {0.75, -23, -0.6}, {1.5, -31, 0.6}};
  for (const Note& note : phrase.bowls) {
    const Wave bowl = Glass(note.pitch, 4);
    for (Entry echo : kEchoes) {
      echo.at += at + note.at;
      track.Add(bowl, echo);
    }
  }
}

/// Turns the loop to begin, before its first note, where both channels pass closest to zero. Then
/// the very first play starts without a click too.
void BeginAtRest(Track& loop) {
  const auto& [left, right] = loop.channels;
  const auto unrest = [&](std::size_t i) { return std::hypot(left[i], right[i]); };
  std::size_t start = 0;
  for (std::size_t i = 1; i < Samples(kLeadIn / 2); ++i) {
    if (unrest(i) < unrest(start)) start = i;
  }
  for (Wave& channel : loop.channels) std::ranges::rotate(channel, channel.begin() + start);
}

}  // namespace

Track RenderMusic() {
  Track track(kLoopSeconds + kTailSeconds);
  Hand hand;
  for (double at = 0; const Phrase& phrase : kPhrases) {
    PlayPad(track, phrase, at);
    PlayPiano(track, phrase, at + kLeadIn, hand);
    PlayBowls(track, phrase, at + kLeadIn);
    at += kPhraseSeconds;
  }
  Reverberate(track, kRoom);
  track.Wrap(kLoopSeconds);
  BeginAtRest(track);
  track.Normalize(kPeak);
  return track;
}

}  // namespace quorin::synth
