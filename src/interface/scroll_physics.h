#pragma once

#include <concepts>
#include <optional>
#include <variant>

#include "interface/scroll_geometry.h"

// How a list moves under the finger and after it. Times are seconds; a duration is always finite
// and never negative.

namespace quorin {

/// A glide whose speed decays exponentially.
struct Deceleration {
  Vec2 initialValue;
  Vec2 initialVelocity;
  /// The share of the velocity that is left after a millisecond.
  float decelerationRate;
  /// The glide is over when it is this near to its destination.
  float threshold;

  float decelerationCoefficient() const;
  Vec2 destination() const;
  Vec2 Value(float t) const;
  Vec2 Velocity(float t) const;
  float duration() const;
  /// When the glide reaches `point`, at the latest when it is over. None for a point off its way.
  std::optional<float> Duration(Vec2 point) const;
};

/// The growing resistance beyond the bounds.
struct RubberBand {
  Vec2 dims;
  ScrollRect bounds;
  float coeff;

  /// What is shown of an overshoot of `x`: always less than `dim`.
  static float Clamp(float x, float coeff, float dim);
  static float Clamp(float x, float coeff, float dim, Vec2 limits);
  Vec2 Clamp(Vec2 point) const;
};

struct Spring {
  float mass;
  float stiffness;
  float dampingRatio;

  float damping() const;
  float beta() const { return damping() / (2 * mass); }
  float dampedNaturalFrequency() const;
};

/// A motion that dies away: how long it lasts, and how far from rest it is at any time.
template <class T>
concept ITimingParameters = requires(const T motion, float t) {
  { motion.duration() } -> std::same_as<float>;
  { motion.ValueAtTime(t) } -> std::same_as<Vec2>;
};

/// A spring at the moment it is let go.
struct SpringRelease {
  Spring spring;
  /// From the rest position.
  Vec2 displacement;
  Vec2 initialVelocity;
  /// The motion is over when it stays this near to the rest position.
  float threshold;
};

struct UnderdampedSpringTimingParameters : SpringRelease {
  float duration() const;
  Vec2 ValueAtTime(float t) const;
};

struct CriticallyDampedSpringTimingParameters : SpringRelease {
  float duration() const;
  Vec2 ValueAtTime(float t) const;
};

/// The motion of any spring. One whose damping ratio is not in (0, 1) moves as if it were 1.
class SpringTimingParameters {
 public:
  SpringTimingParameters(Spring spring, Vec2 displacement, Vec2 initial_velocity, float threshold);

  float duration() const;
  /// The displacement at time `t`.
  Vec2 ValueAtTime(float t) const;

 private:
  std::variant<CriticallyDampedSpringTimingParameters, UnderdampedSpringTimingParameters> impl_;
};

}  // namespace quorin
