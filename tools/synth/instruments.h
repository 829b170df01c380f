#pragma once

#include "synth/pitch.h"
#include "synth/track.h"

// Each wave begins and ends in silence. A `ring` is the time, in seconds, in which a note's
// fundamental falls by 60 dB; its overtones die sooner.
namespace quorin::synth {

/// A wooden bar under a yarn mallet.
Wave Marimba(Pitch pitch, double ring);

/// A small hollow block, more knock than note.
Wave Woodblock(Pitch pitch, double ring);

/// A thin glass bowl that shimmers as it fades.
Wave Glass(Pitch pitch, double ring);

/// A piano with felt between its hammers and its strings.
Wave Piano(Pitch pitch, double ring);

/// A drop falling into water: it slides up into its pitch.
Wave Droplet(Pitch pitch, double ring);

/// A warm held note that takes `fade` of its `seconds` to swell, and as long to ebb.
Wave Pad(Pitch pitch, double seconds, double fade);

/// Air moved by a card: soft noise that swells and ebbs while its colour glides between two
/// pitches.
Wave Breath(Pitch from, Pitch to, double seconds);

}  // namespace quorin::synth
