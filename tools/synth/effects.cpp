#include "synth/effects.h"

#include "synth/instruments.h"
#include "synth/reverb.h"

namespace quorin::synth {
namespace {

// What the hand does sounds close by; what the game does sounds wide.
constexpr Room kTable{.ring = 0.35, .level = -16};
constexpr Room kHall{.ring = 1.8, .level = -7};

/// Seconds that the board takes to turn edge-on, and again to turn back.
constexpr double kHalfFlip = 0.33;

void ButtonTap(Track& track) {
  track.Add(Marimba("A4", 0.22));
  track.Add(Woodblock("A5", 0.05), {.level = -11});
}

/// The board flips, then opens out over the screen: an open chord, a note for each step.
void Start(Track& track) {
  track.Add(Breath("D4", "A5", 2 * kHalfFlip), {.level = -13});
  track.Add(Piano("D4", 2.2), {.level = -2, .pan = -0.2});
  track.Add(Piano("A4", 2), {.at = kHalfFlip, .level = -3});
  track.Add(Glass("E5", 1.6), {.at = 2 * kHalfFlip, .level = -7, .pan = 0.2});
  track.Add(Pad("D3", 1.4, 0.7), {.at = kHalfFlip, .level = -16});
}

/// A trayful arrives 0.1 s apart, often several at once, so each is over quickly.
void CardArrive(Track& track) { track.Add(Droplet("B5", 0.14)); }

/// Up a fourth for a card shown, and down again for one hidden.
void CardStayVisible(Track& track) {
  track.Add(Marimba("A4", 0.25), {.level = -5, .pan = -0.1});
  track.Add(Marimba("D5", 0.5), {.at = 0.07, .pan = 0.1});
  track.Add(Glass("D6", 0.45), {.at = 0.07, .level = -19, .pan = 0.2});
}

void CardStayHidden(Track& track) {
  track.Add(Marimba("A4", 0.2), {.level = -3, .pan = 0.1});
  track.Add(Marimba("E4", 0.4), {.at = 0.07, .pan = -0.1});
}

/// A bowl for each of the five rings that spread from a solved board, over the home chord.
void FinishContours(Track& track) {
  constexpr double kRingInterval = 0.12;
  constexpr Pitch kBowls[] = {"D5", "F#5", "A5", "B5", "D6"};
  for (int ring = 0; Pitch pitch : kBowls) {
    track.Add(Glass(pitch, 1.4 + 0.35 * ring),
              {.at = ring * kRingInterval, .level = -2.0 - ring, .pan = 0.2 * (ring - 2)});
    ++ring;
  }
  track.Add(Piano("D3", 3.5), {.level = -7});
  track.Add(Piano("A3", 3.2), {.at = 0.02, .level = -9, .pan = -0.2});
  track.Add(Piano("F#4", 3), {.at = 0.04, .level = -9, .pan = 0.2});
  track.Add(Pad("A4", 2.2, 1.1), {.level = -22});
}

/// The solved board turns away and the next turns in. It ends on the dominant, which the next
/// level's first note resolves.
void FlipCardAnimation(Track& track) {
  track.Add(Breath("A4", "D6", 1.2 * kHalfFlip), {.level = -5, .pan = -0.3});
  track.Add(Breath("D6", "E4", 1.2 * kHalfFlip), {.at = 0.8 * kHalfFlip, .level = -7, .pan = 0.3});
  track.Add(Glass("E5", 0.9), {.at = kHalfFlip, .level = -9, .pan = 0.15});
  track.Add(Piano("A4", 1.1), {.at = kHalfFlip, .level = -7, .pan = -0.15});
}

/// The notch of a dial, heard many times a second while a card is dragged round.
void RotateCard(Track& track) { track.Add(Woodblock("E5", 0.07)); }

/// Lies under both the rising and the falling notes of the tray, so it has no pitch of its own.
void CardShowAnimation(Track& track) { track.Add(Breath("A4", "E6", 0.36)); }

void CardHideAnimation(Track& track) { track.Add(Breath("A5", "D4", 0.36)); }

void CardDragStart(Track& track) {
  track.Add(Droplet("F#4", 0.16));
  track.Add(Breath("D5", "D6", 0.12), {.level = -12});
}

/// A card settles into place: the low answer to the notch.
void CardDragEnd(Track& track) {
  track.Add(Marimba("D4", 0.24));
  track.Add(Woodblock("A4", 0.06), {.level = -8});
}

/// Two muffled knocks on a door that stays shut.
void Locked(Track& track) {
  track.Add(Woodblock("B3", 0.16));
  track.Add(Woodblock("A3", 0.22), {.at = 0.12, .level = -2});
}

struct Score {
  std::string_view name;
  void (*play)(Track&);
  double seconds;
  double peak;  ///< Decibels from full scale.
  Room room;
};

constexpr Score kScores[] = {
    {"buttonTap", ButtonTap, 0.3, -12, kTable},
    {"start", Start, 2.4, -12, kHall},
    {"cardArrive", CardArrive, 0.22, -20, kTable},
    {"cardStayVisible", CardStayVisible, 0.6, -12, kTable},
    {"cardStayHidden", CardStayHidden, 0.5, -12, kTable},
    {"finishContours", FinishContours, 3.2, -6, kHall},
    {"flipCardAnimation", FlipCardAnimation, 1.6, -14, kHall},
    {"rotateCard", RotateCard, 0.14, -11, kTable},
    {"cardShowAnimation", CardShowAnimation, 0.5, -24, kTable},
    {"cardHideAnimation", CardHideAnimation, 0.5, -24, kTable},
    {"cardDragStart", CardDragStart, 0.25, -16, kTable},
    {"cardDragEnd", CardDragEnd, 0.3, -13, kTable},
    {"locked", Locked, 0.42, -9, kTable},
};

}  // namespace

std::vector<Effect> RenderEffects() {
  constexpr double kFadingShare = 0.3;
  // The encoder smears an attack a little ahead of itself, which must not reach the first sample.
  constexpr double kLeadingSilence = 0.004;
  std::vector<Effect> effects;
  for (const Score& score : kScores) {
    Track track(score.seconds);
    score.play(track);
    Reverberate(track, score.room);
    track.FadeOut(score.seconds * kFadingShare);
    track.Normalize(score.peak);
    for (Wave& channel : track.channels)
      channel.insert(channel.begin(), Samples(kLeadingSilence), 0);
    effects.push_back({score.name, std::move(track)});
  }
  return effects;
}

}  // namespace quorin::synth
