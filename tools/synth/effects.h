#pragma once

#include <string_view>
#include <vector>

#include "synth/track.h"

namespace quorin::synth {

struct Effect {
  std::string_view name;  ///< That of its `SFX` value.
  Track track;
};

/// Every sound effect, at its level in the mix. Each begins and ends in silence.
std::vector<Effect> RenderEffects();

}  // namespace quorin::synth
