#pragma once

#include <optional>

#include "geometry/vector.h"

namespace quorin {

/// A free angle, held against the whole steps in which a card can rest.
struct RotationCalc {
  RotationCalc(float turnRadians, double rotationStep);

  float turnRadians;
  /// The angle in steps.
  float times;
  /// The nearest whole number of steps; a tie goes to the even one.
  float n;
  float snappRadians;
  /// How far the angle lies from `snappRadians`.
  float overSnapp;
};

/// One gesture that turns a card about the centre of the board. Points are in the board's space,
/// and angles run counter-clockwise.
class SnappManager {
 public:
  /// Within these four degrees of a step, the card clings to it.
  static constexpr float radiansToSnapp = 0.06981317f;

  /// A gesture that starts `unsnaped` has picked its card, and so can never be a tap.
  SnappManager(double rotationStep, float renderDiameter, bool unsnaped);

  /// Where the pointer went down.
  void Initialize(Vec2 press) { position_ = press; }
  /// The angle to show. None near the centre, where the least motion would spin the card.
  std::optional<float> Move(Vec2 point);
  /// Clicks when the card first comes free, and whenever it falls onto a step.
  RotationCalc AddTurn(float radians);

  RotationCalc turn() const { return {turn_radians_, rotation_step_}; }
  /// Whether the card has come free of the angle at which it started.
  bool isUnsnaped() const { return unsnaped_; }
  bool IsTap() const;

 private:
  double rotation_step_;
  float render_diameter_;
  bool unsnaped_;
  Vec2 position_{0};
  float accamulated_rotation_ = 0;
  float turn_radians_ = 0;
  float moved_distance_ = 0;
};

/// The sound and the tick of a card that clicks round.
void ClickCard();

}  // namespace quorin
