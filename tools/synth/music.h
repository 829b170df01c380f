#pragma once

#include "synth/track.h"

namespace quorin::synth {

/// The music, at its level in the mix. Its last sample leads straight into its first.
Track RenderMusic();

}  // namespace quorin::synth
