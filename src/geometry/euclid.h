#pragma once

#include <numbers>

#include "geometry/path.h"
#include "geometry/vector.h"

/// Distances, angles and points on circles. Angles run counter-clockwise from the positive x axis.
/// The `Vec2` forms compute in single precision, the `Point2D` forms in double.
namespace quorin::Euclid {

inline constexpr double kFullTurn = 2 * std::numbers::pi;

// Single precision on purpose: the lattices are truncated, and a finer constant moves their points.
inline constexpr double kRadiansPerDegree = 0.01745329238474369;
inline constexpr double kDegreesPerRadian = 57.295780181884766;

constexpr Point2D plus(Point2D a, Point2D b) { return {a.x + b.x, a.y + b.y}; }

double Length(Point2D p);
double DistanceTo(Point2D p, Point2D q);
float DistanceTo(Vec2 p, Vec2 q);

/// The centre of the outline's bounding box, not of its area. The origin if it has no points.
Point2D Centroid(const PathSet& outline);

/// The radius of the smallest circle about `center` that holds the outline.
double MaxDistanceTo(const PathSet& outline, Point2D center);

/// The direction from `a` to `b`, from 0 up to a full turn.
float RadiansBetween(Vec2 a, Vec2 b);

/// Turns a clockwise angle in [-pi, pi] into a counter-clockwise one from 0 up to a full turn.
/// Anything outside that range comes back as it is.
float CorrectedAtanRad(float radians);

/// `radians`, or a full turn more or less, whichever lies nearest to `other`. A tie keeps it.
float NearestedRadians(float radians, float other);

Point2D AtCircle(Point2D center, double radians, double r);
Point2D AtCircleDeg(Point2D center, double degrees, double r);
Vec2 AtCircleRad(Vec2 center, float radians, float r);
Vec2 AtCircleDeg(Vec2 center, float degrees, float r);

float ChordLength(float r, float radians);

/// The radius at which a chord of that length spans the angle.
float RadiusOfChord(float chord, float radians);

/// From the centre of the circle to the chord that spans the angle.
float DistanceToChord(float r, float radians);

/// Turns `v` about the origin.
Vec2 Rotate(Vec2 v, float degrees);

}  // namespace quorin::Euclid
