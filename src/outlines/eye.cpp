/*
 * Draws an eye as paths whose lids, iris and lashes share one construction. Lids turns width, arc
 * angle and rotation into two circles, EyePath samples them into one contour, and Eyelashes grows
 * short lines outward from them. EyeShtamp joins the results, and its lashes sit on the lids
 * because both calls get the same width, angle, centre and rotation.
 */
#include "outlines/eye.h"

#include <array>
#include <numbers>

#include "geometry/euclid.h"
#include "outlines/primitives.h"

namespace quorin::Pathes {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kQuarterTurn = kHalfTurn / 2;

/// The circle on which one arc of a lens lies.
struct Lid {
  Point2D center;
  float radius;
  /// From the centre to the middle of the arc.
  float direction;
};

/// The upper lid, then the lower one.
std::array<Lid, 2> Lids(float width, float arc_angle, Point2D center, float rotation) {
  const float radius = Euclid::RadiusOfChord(width, arc_angle);
  const float distance = Euclid::DistanceToChord(radius, arc_angle);
  const auto facing = [&](float direction) {
    // The circle's centre is pushed away from the side its arc faces, so the arc bulges toward
    // `direction` and both arcs end in the same two corners.
    return Lid{Euclid::AtCircle(center, direction - kHalfTurn, distance), radius, direction};
  };
  return {facing(rotation + kQuarterTurn), facing(rotation + 3 * kQuarterTurn)};
}

}  // namespace

PathSet EyePath(float width, float arcAngle, Point2D center, float rotation) {
  Path2D lens;
  for (const Lid& lid : Lids(width, arcAngle, center, rotation)) {
    // Arc leaves out its end, which is where the other lid begins, so the 32 joined points hold
    // each corner once.
    const Path2D arc =
        Arc(lid.center, lid.radius, lid.direction - arcAngle / 2, lid.direction + arcAngle / 2, 16);
    lens.insert(lens.end(), arc.begin(), arc.end());
  }
  return {lens};
}

PathSet Eyelashes(float width, float arcAngle, Point2D center, float rotation) {
  const auto [upper, lower] = Lids(width, arcAngle, center, rotation);
  const float length = 0.1333f * width;
  PathSet lashes;
  const auto grow = [&](const Lid& lid, float spacing) {
    for (const int i : {-1, 0, 1}) {
      // With EyeShtamp's lids of 144 degrees the upper lashes stand 0.175 * 144 = 25.2 degrees
      // apart, the lower ones 28.8.
      const float angle = lid.direction + spacing * arcAngle * i;
      lashes.push_back({Euclid::AtCircle(lid.center, angle, lid.radius),
                        Euclid::AtCircle(lid.center, angle, lid.radius + length)});
    }
  };
  grow(upper, 0.175f);
  grow(lower, 0.2f);
  return lashes;
}

PathSet EyeShtamp(float width, Point2D center, float rotation) {
  constexpr float kLidAngle = 0.8f * kHalfTurn;
  constexpr float kIrisAngle = 0.85f * kHalfTurn;
  PathSet eye{EyePath(width, kLidAngle, center, rotation).front(),
              EyePath(width / 2, kIrisAngle, center, rotation + kQuarterTurn).front()};
  const PathSet lashes = Eyelashes(width, kLidAngle, center, rotation);
  eye.insert(eye.end(), lashes.begin(), lashes.end());
  return eye;
}

}  // namespace quorin::Pathes
