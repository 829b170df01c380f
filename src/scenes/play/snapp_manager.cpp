/*
 * Turns the path of a pointer into the angle of a card and tells a tap from a turn. Each `Move`
 * measures the change of angle since the last point, and outside the dead zone adds it to the turn
 * so far. `Initialize` must come first, or the first change is measured from the centre.
 */
#include "scenes/play/snapp_manager.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "geometry/euclid.h"
#include "services/haptic.h"
#include "services/sfx.h"

namespace quorin {
namespace {

/// Times the board's diameter, the square of the dead zone's radius.
constexpr double kDeadZone = 0.1;
constexpr float kLongestTap = 0.5f;

float PolarAngle(Vec2 point) { return Euclid::RadiansBetween(Vec2(0), point); }

}  // namespace

// Each member is computed from those declared before it, so their order in the struct matters. A
// turn of 1.6 with a step of 1.5708 gives `times` 1.019, `n` 1 and `overSnapp` 0.029, near enough
// to cling.
RotationCalc::RotationCalc(float turnRadians, double rotationStep)
    : turnRadians(turnRadians),
      times(turnRadians / static_cast<float>(rotationStep)),
      n(std::nearbyint(times)),
      snappRadians(n * static_cast<float>(rotationStep)),
      overSnapp(std::abs(turnRadians - snappRadians)) {}

SnappManager::SnappManager(double rotationStep, float renderDiameter, bool unsnaped)
    : rotation_step_(rotationStep), render_diameter_(renderDiameter), unsnaped_(unsnaped) {}

std::optional<float> SnappManager::Move(Vec2 point) {
  const Vec2 previous = std::exchange(position_, point);
  const float angle = PolarAngle(point);
  const float change = angle - Euclid::NearestedRadians(PolarAngle(previous), angle);
  moved_distance_ += glm::distance(previous, point);
  accamulated_rotation_ += std::abs(change);
  // The position is already updated, so the first move outside adds only its own change. On a
  // board 10 across, the zone has a radius of 1.
  if (glm::dot(point, point) < kDeadZone * render_diameter_) return std::nullopt;

  const RotationCalc now = AddTurn(change);
  return now.overSnapp < radiansToSnapp ? now.snappRadians : now.turnRadians;
}

RotationCalc SnappManager::AddTurn(float radians) {
  const RotationCalc before = turn();
  turn_radians_ += radians;
  const RotationCalc now = turn();
  if (unsnaped_) {
    if (before.overSnapp > radiansToSnapp && now.overSnapp < radiansToSnapp) ClickCard();
  } else if (std::abs(turn_radians_) > radiansToSnapp) {
    // By the whole turn, as a quick hand can leap from one step right onto another.
    unsnaped_ = true;
    ClickCard();
  }
  return now;
}

bool SnappManager::IsTap() const {
  // Little travel or little turning will do, so a long drag straight outward can still be a tap.
  return !unsnaped_ && (moved_distance_ < kLongestTap || accamulated_rotation_ < radiansToSnapp);
}

void ClickCard() {
  Haptic::Feedback(HapticIntensity::Tick);
  Sfx::Play(SFX::rotateCard);
}

}  // namespace quorin
