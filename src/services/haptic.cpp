/*
 * Turns feedback requests into the device's single tick, and passes a card transformation on at
 * light intensity unless it is a rotation.
 */
#include "services/haptic.h"

#include "engine/engine.h"
#include "engine/platform/device.h"

namespace quorin::Haptic {

void SetVibratorAndroid(HapticIntensity) { Engine::Current().platform().device.HapticTick(); }

void Feedback(Card::Transformation transformation) {
  if (transformation.type != Card::TransformationType::rotate) Feedback(HapticIntensity::Light);
}

}  // namespace quorin::Haptic
