#pragma once

#include "model/card.h"

namespace quorin {

enum class HapticIntensity { Light, Tick };

namespace Haptic {

/// One tick. Both intensities feel alike, as a device has only the one.
void SetVibratorAndroid(HapticIntensity intensity);
inline void Feedback(HapticIntensity intensity) { SetVibratorAndroid(intensity); }

/// A light tick for a move that shows, hides or flips a card; none for a turn.
void Feedback(Card::Transformation transformation);

}  // namespace Haptic
}  // namespace quorin
