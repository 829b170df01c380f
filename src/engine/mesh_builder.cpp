/*
 * Turns lines, outlines and dashes into indexed triangles that are appended to a mesh. Helpers put
 * vertices down in the order of a convex outline, and Fan then covers everything from a remembered
 * first vertex to the end of the mesh, so nothing unrelated may be put in between. A polyline is a
 * chain of joints: each yields the rib where one segment ends and the rib where the next starts,
 * and two triangles span the ribs between neighbouring joints. Round ends and crossing ribbons
 * serve single lines.
 */
#include "engine/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace quorin {
namespace {

using Index = std::uint32_t;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kMitreLimit = 4;
constexpr int kStepsPerHalfTurn = 6;

// A quarter turn that keeps the length: (1, 0) becomes (0, 1).
Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

Vec2 Turned(Vec2 v, float radians) { return v * std::cos(radians) + LeftOf(v) * std::sin(radians); }

Index Put(Mesh& mesh, Vec2 point) {
  mesh.vertices.emplace_back(point, 0);
  return static_cast<Index>(mesh.vertices.size() - 1);
}

void Triangle(Mesh& mesh, Index a, Index b, Index c) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Fills the convex polygon made of the vertices from `first` on.
void Fan(Mesh& mesh, std::size_t first) {
  // Four vertices from 8 on give the triangles 8, 9, 10 and 8, 10, 11. Fewer than three give none.
  for (Index i = first + 2; i < mesh.vertices.size(); ++i) Triangle(mesh, first, i - 1, i);
}

/// A cut straight across a stroke.
struct Rib {
  Index left;
  Index right;
};

/// Where the segment before a point ends and the one after it starts.
struct Joint {
  Rib in;
  Rib out;
};

Joint FlatEnd(Mesh& mesh, Vec2 point, Vec2 direction, float radius) {
  const Vec2 side = LeftOf(direction) * radius;
  const Rib rib{Put(mesh, point + side), Put(mesh, point - side)};
  return {rib, rib};
}

Joint Corner(Mesh& mesh, Vec2 before, Vec2 point, Vec2 after, float radius, Joins joins) {
  const Vec2 in = glm::normalize(point - before);
  const Vec2 out = glm::normalize(after - point);
  // The signed angle from one direction to the next, positive to the left, between minus and plus
  // half a turn.
  const float turn = std::atan2(glm::dot(LeftOf(in), out), glm::dot(in, out));
  const bool turns_left = turn > 0;
  const auto rib = [&](Index inner, Index outer) {
    return turns_left ? Rib{inner, outer} : Rib{outer, inner};
  };

  // From the point to the outer edge of the incoming segment. Its negative leads to the inner
  // edge, so the code below needs no further case for left and right.
  const Vec2 outward_in = LeftOf(in) * (turns_left ? -radius : radius);
  const Vec2 outward_out = Turned(outward_in, turn);
  // How many radii the mitre's tip lies from the point: about 1.41 for a right-angled turn, and 4
  // for one of about 151 degrees. The floor keeps the division finite when the path doubles back.
  const float reach = 1 / std::max(std::cos(turn / 2), 1e-6f);
  const Vec2 mitre = Turned(outward_in, turn / 2) * reach;
  const bool is_mitred = joins == Joins::kMitre && reach <= kMitreLimit;

  // The inner edges can meet in one point only if that lies within both segments.
  const float shortest = std::min(glm::distance(before, point), glm::distance(point, after));
  // The mitre runs radius * tan(turn / 2) along the segment. With a radius of 1 and a right angle
  // that is 1, so both segments must be at least 2 long. Half of the shorter one is the limit
  // because the joint at its other end may claim the other half.
  const bool inner_edges_meet = std::abs(glm::dot(mitre, in)) <= shortest / 2 && reach < 1e3f;
  const Index inner_in = Put(mesh, point - (inner_edges_meet ? mitre : outward_in));
  if (is_mitred && inner_edges_meet) {
    const Rib shared = rib(inner_in, Put(mesh, point + mitre));
    return {shared, shared};
  }

  // Otherwise the gap on the outside is filled with a fan about the inner point.
  const Index outer_in = Put(mesh, point + outward_in);
  if (is_mitred) Put(mesh, point + mitre);
  if (joins == Joins::kRound) {
    // A right angle takes 6 steps and so 5 points in between; the two ends of the arc are outer_in
    // and outer_out.
    const int steps = static_cast<int>(std::ceil(std::abs(turn) / kPi * 2 * kStepsPerHalfTurn));
    for (int i = 1; i < steps; ++i) Put(mesh, point + Turned(outward_in, turn * i / steps));
  }
  const Index outer_out = Put(mesh, point + outward_out);
  // When the inner edges do not meet, this extra vertex makes the fan's last triangle bridge both
  // inner ends.
  const Index inner_out = inner_edges_meet ? inner_in : Put(mesh, point - outward_out);
  Fan(mesh, inner_in);
  return {rib(inner_in, outer_in), rib(inner_out, outer_out)};
}

/// Without points that repeat their predecessor: a segment needs a direction.
Contour Distinct(const Contour& points, bool closed, float tolerance) {
  Contour distinct;
  for (const Vec2 point : points) {
    if (distinct.empty() || glm::distance(distinct.back(), point) > tolerance) {
      distinct.push_back(point);
    }
  }
  // A closed path runs from its last point to its first, so points at the end that repeat the
  // first would make a segment without length.
  while (closed && distinct.size() > 1 &&
         glm::distance(distinct.back(), distinct.front()) <= tolerance) {
    distinct.pop_back();
  }
  return distinct;
}

// The direction is passed in because start and end may coincide, which gives a dot.
void AppendCapsule(Mesh& mesh, Vec2 start, Vec2 end, Vec2 direction, float radius) {
  static const auto kHalfCircle = [] {
    std::array<Vec2, kStepsPerHalfTurn + 1> points;
    for (int i = 0; i <= kStepsPerHalfTurn; ++i) {
      // Runs from (0, -1) through (1, 0) to (0, 1), a half circle that bulges forward.
      points[i] = Turned({0, -1}, kPi * i / kStepsPerHalfTurn);
    }
    return points;
  }();
  const Vec2 along = direction * radius;
  const std::size_t first = mesh.vertices.size();
  for (const Vec2 p : kHalfCircle) Put(mesh, end + along * p.x + LeftOf(along) * p.y);
  // Both signs are flipped, so this half bulges backward and continues the outline where the first
  // one stopped.
  for (const Vec2 p : kHalfCircle) Put(mesh, start - along * p.x - LeftOf(along) * p.y);
  Fan(mesh, first);
}

/// Ribbons that cross along the line, so that from any side one of them is seen nearly flat.
void AppendRibbons(Mesh& mesh, Vec3 start, Vec3 end, float radius) {
  const Vec3 direction = glm::normalize(end - start);
  // The caller makes sure that the line changes in z, so it is not parallel to the x axis and the
  // cross product has a length to normalise.
  const Vec3 u = glm::normalize(glm::cross(direction, Vec3(1, 0, 0)));
  const Vec3 v = glm::cross(direction, u);
  // Each ribbon reaches to both sides, so half a turn covers them all. At 30 degrees apart, one is
  // within 15 degrees of facing a viewer at the side, which shows about 97 percent of the
  // thickness.
  for (int i = 0; i < kStepsPerHalfTurn; ++i) {
    const Vec2 around = Turned({radius, 0}, kPi * i / kStepsPerHalfTurn);
    const Vec3 side = u * around.x + v * around.y;
    const std::size_t first = mesh.vertices.size();
    mesh.vertices.insert(mesh.vertices.end(), {start - side, end - side, end + side, start + side});
    Fan(mesh, first);
  }
}

}  // namespace

void AppendConvexPolygon(Mesh& mesh, const Contour& points) {
  const std::size_t first = mesh.vertices.size();
  for (const Vec2 point : points) Put(mesh, point);
  Fan(mesh, first);
}

void AppendPolyline(Mesh& mesh, const Contour& points, float thickness, bool closed, Joins joins) {
  if (!(thickness > 0)) return;
  const float radius = thickness / 2;
  const Contour path = Distinct(points, closed, thickness * 1e-3f);
  const std::size_t count = path.size();
  if (count < 2) return;
  // Closing two points only runs back over the same line.
  if (count == 2) closed = false;

  // The indices wrap round, which gives the first and last points of a closed path both their
  // neighbours.
  const auto joint_at = [&](std::size_t i) {
    const Vec2 before = path[(i + count - 1) % count];
    const Vec2 after = path[(i + 1) % count];
    if (!closed && i == 0) return FlatEnd(mesh, path[i], glm::normalize(after - path[i]), radius);
    if (!closed && i == count - 1) {
      return FlatEnd(mesh, path[i], glm::normalize(path[i] - before), radius);
    }
    return Corner(mesh, before, path[i], after, radius, joins);
  };
  const auto segment = [&](Rib from, Rib to) {
    Triangle(mesh, from.left, from.right, to.right);
    Triangle(mesh, from.left, to.right, to.left);
  };

  // Built once and kept, so a closed path ends on the very vertices it started from.
  const Joint first = joint_at(0);
  Rib last = first.out;
  for (std::size_t i = 1; i < count; ++i) {
    const Joint joint = joint_at(i);
    segment(last, joint.in);
    last = joint.out;
  }
  if (closed) segment(last, first.in);
}

void AppendLine(Mesh& mesh, Vec3 start, Vec3 end, float thickness) {
  if (start == end || !(thickness > 0)) return;
  if (start.z != end.z) return AppendRibbons(mesh, start, end, thickness / 2);

  const std::size_t first = mesh.vertices.size();
  AppendCapsule(mesh, start, end, glm::normalize(end - start), thickness / 2);
  // The capsule was laid down at depth 0; only its own vertices are moved to the line's depth.
  for (std::size_t i = first; i < mesh.vertices.size(); ++i) mesh.vertices[i].z = start.z;
}

void AppendDashedLine(Mesh& mesh, Vec2 start, Vec2 end, float thickness, const Dashes& dashes) {
  const float length = glm::distance(start, end);
  const float period = dashes.size + dashes.spacing;
  if (!(length > 0 && period > 0 && thickness > 0)) return;

  // Each dash is a capsule about its spine. Cutting the spine, not the capsule, at the line's ends
  // lets a dash flow round the corner onto the next line.
  const Vec2 direction = (end - start) / length;
  const float spine = std::max(dashes.size - thickness, 0.0f);
  // Starts a period early to catch a dash that is already under way at the line's start. With size
  // 10, spacing 5, thickness 4 and offset 11, the first spine runs from -2 to 4 and is drawn from
  // 0 to 4.
  const float first = std::fmod(dashes.offset + (dashes.size - spine) / 2, period) - period;
  for (int i = 0; first + i * period <= length; ++i) {
    const float from = first + i * period;
    if (from + spine < 0) continue;
    AppendCapsule(mesh, start + direction * std::max(from, 0.0f),
                  start + direction * std::min(from + spine, length), direction, thickness / 2);
  }
}

}  // namespace quorin
