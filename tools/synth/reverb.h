#pragma once

#include "synth/track.h"

namespace quorin::synth {

struct Room {
  double ring;   ///< Seconds in which the echoes fall by 60 dB.
  double level;  ///< Of the echoes, in decibels; at 0 they are about as loud as the sound itself.
};

/// Adds the echoes of `room` to `track`, whose length stays as it is.
void Reverberate(Track& track, const Room& room);

}  // namespace quorin::synth
