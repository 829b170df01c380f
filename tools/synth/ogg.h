#pragma once

#include <string>

#include "synth/track.h"

namespace quorin::synth {

/// The bytes of an Ogg Vorbis file that decodes to exactly as many samples as `track` has.
/// Throws `std::runtime_error` when the encoder cannot be set up.
std::string EncodeOgg(const Track& track);

}  // namespace quorin::synth
