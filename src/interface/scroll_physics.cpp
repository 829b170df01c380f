/*
 * Computes glides, rubber-band resistance and spring motion in closed form, so a position depends
 * on the time alone and not on the frames before it. Glides and springs get their durations from
 * the same logarithm, the time an exponential decay takes to reach a threshold.
 * SpringTimingParameters chooses the formula that suits the damping ratio and forwards to it.
 */
#include "interface/scroll_physics.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace quorin {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

/// How long an amount that decays at `rate` takes to fall to `threshold`.
float DecayTime(float amount, float threshold, float rate) {
  // Solves amount * exp(-rate * t) = threshold: from 1 to 0.01 at a rate of 10 takes about 0.46 s.
  // An amount already within the threshold, 0 included, takes no time, which also keeps the result
  // from being negative.
  return amount > threshold ? std::log(amount / threshold) / rate : 0;
}

/// With the displacement, the other constant of a spring's motion.
Vec2 Drive(const SpringRelease& release) {
  // Chosen so that the motion starts with exactly initialVelocity: the decay alone would
  // contribute -beta * displacement.
  return release.initialVelocity + release.spring.beta() * release.displacement;
}

}  // namespace

float Deceleration::decelerationCoefficient() const {
  // The exponent of the decay per second, about -2 for a rate of 0.998. The rate must lie between
  // 0 and 1, both excluded: at 1 this is 0, and the callers divide by it.
  return kMillisecondsPerSecond * std::log(decelerationRate);
}

Vec2 Deceleration::destination() const {
  // The limit of Value for endless time. At a rate of 0.998, a velocity of 4 carries about 2
  // units.
  return initialValue - initialVelocity / decelerationCoefficient();
}

Vec2 Deceleration::Value(float t) const {
  // The way covered is proportional to the velocity lost, so at half the speed half the way is
  // done.
  return initialValue + (Velocity(t) - initialVelocity) / decelerationCoefficient();
}

Vec2 Deceleration::Velocity(float t) const {
  return initialVelocity * std::pow(decelerationRate, kMillisecondsPerSecond * t);
}

float Deceleration::duration() const {
  // What is left of the way decays at the same rate as the velocity. For a way of 2 and a
  // threshold of 0.02 this takes about 2.3 s.
  return DecayTime(glm::distance(initialValue, destination()), threshold,
                   -decelerationCoefficient());
}

std::optional<float> Deceleration::Duration(Vec2 point) const {
  if (VectorDistance::DistanceToSegment(point, {initialValue, destination()}) >= threshold) {
    return std::nullopt;
  }
  // The destination itself is only ever approached.
  const float way = glm::distance(initialValue, destination());
  // The way still to go at the point. Halfway along a way of 2 it is 1, reached after about 0.35 s
  // at a rate of 0.998. Without the lower limit, the destination would take forever.
  const float left = std::max(way - glm::distance(initialValue, point), threshold);
  return DecayTime(way, left, -decelerationCoefficient());
}

float RubberBand::Clamp(float x, float coeff, float dim) {
  // Close to x * coeff for small x, and nearing dim for large x. With a coeff of 0.3 and a dim of
  // 3, an x of 1 shows as about 0.27.
  return dim > 0 ? (1 - 1 / (x * coeff / dim + 1)) * dim : 0;
}

float RubberBand::Clamp(float x, float coeff, float dim, Vec2 limits) {
  const float inside = ClampsExtensions::Clamped(x, limits);
  // Only the part outside the limits is squeezed, and it gets its sign back; a value inside comes
  // out unchanged.
  return inside + std::copysign(Clamp(std::abs(x - inside), coeff, dim), x - inside);
}

Vec2 RubberBand::Clamp(Vec2 point) const {
  return {Clamp(point.x, coeff, dims.x, {bounds.min.x, bounds.max().x}),
          Clamp(point.y, coeff, dims.y, {bounds.min.y, bounds.max().y})};
}

float Spring::damping() const { return 2 * dampingRatio * std::sqrt(mass * stiffness); }

float Spring::dampedNaturalFrequency() const {
  // Real only up to a ratio of 1, where it is 0. The underdamped formulas divide by it, so they
  // need a ratio below 1.
  return std::sqrt(stiffness / mass) * std::sqrt(1 - dampingRatio * dampingRatio);
}

float UnderdampedSpringTimingParameters::duration() const {
  // An upper bound: the cosine and sine terms can't add up to more than the sum of their lengths.
  // The motion may settle earlier, but doesn't leave the threshold after this time.
  const float amplitude =
      glm::length(displacement) + glm::length(Drive(*this)) / spring.dampedNaturalFrequency();
  return DecayTime(amplitude, threshold, spring.beta());
}

Vec2 UnderdampedSpringTimingParameters::ValueAtTime(float t) const {
  const float omega = spring.dampedNaturalFrequency();
  return std::exp(-spring.beta() * t) *
         (displacement * std::cos(omega * t) + Drive(*this) / omega * std::sin(omega * t));
}

float CriticallyDampedSpringTimingParameters::duration() const {
  const float beta = spring.beta();
  // Each of the two terms gets half the threshold. The second grows with t before it decays; since
  // t * exp(-beta * t / 2) is at most 2 / (e * beta), half of the decay absorbs that growth and
  // the other half, beta / 2, remains for DecayTime.
  const float drive_bound = 4 * glm::length(Drive(*this)) / (std::numbers::e_v<float> * beta);
  return std::max(DecayTime(2 * glm::length(displacement), threshold, beta),
                  DecayTime(drive_bound, threshold, beta / 2));
}

Vec2 CriticallyDampedSpringTimingParameters::ValueAtTime(float t) const {
  return (displacement + Drive(*this) * t) * std::exp(-spring.beta() * t);
}

SpringTimingParameters::SpringTimingParameters(Spring spring, Vec2 displacement,
                                               Vec2 initial_velocity, float threshold) {
  SpringRelease release{spring, displacement, initial_velocity, threshold};
  if (spring.dampingRatio > 0 && spring.dampingRatio < 1) {
    impl_ = UnderdampedSpringTimingParameters{release};
  } else {
    // Set before the copy is made, because beta is derived from the ratio.
    release.spring.dampingRatio = 1;
    impl_ = CriticallyDampedSpringTimingParameters{release};
  }
}

float SpringTimingParameters::duration() const {
  return std::visit([](const ITimingParameters auto& timing) { return timing.duration(); }, impl_);
}

Vec2 SpringTimingParameters::ValueAtTime(float t) const {
  return std::visit([t](const ITimingParameters auto& timing) { return timing.ValueAtTime(t); },
                    impl_);
}

}  // namespace quorin
